// zelvane-empty-window: the least that SDL needs for a window of the game's size, to compare memory with.

#include <cstdio>

#include <SDL.h>

int main() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 640, 1136, 0);
    if (SDL_FillRect(SDL_GetWindowSurface(window), nullptr, 0) != 0) return 1;
    SDL_UpdateWindowSurface(window);
    std::puts("shown");
    std::fflush(stdout);
    std::getchar();
}
