/*
 * Runs the server as a child process and learns its address and fingerprint from the first line it
 * prints.
 */
#include "tests/support/ServerProcess.h"

#include <csignal>
#include <sstream>

#include <gtest/gtest.h>

ServerProcess::ServerProcess(std::vector<std::string> options) : options(std::move(options)) {
    start("0");
}

ServerProcess::~ServerProcess() {
    // After `kill` there is no process left, and no exit code to check.
    if (!process) return;
    process->signal(SIGTERM);
    EXPECT_EQ(process->wait(), 0) << "the server did not end cleanly";
}

void ServerProcess::kill() {
    process.reset();
}

void ServerProcess::freeze() {
    process->signal(SIGSTOP);
}

void ServerProcess::restart() {
    kill();
    start(listeningOn.substr(listeningOn.rfind(':') + 1));
}

void ServerProcess::start(const std::string& port) {
    std::vector<std::string> command{
        programPath("zelvane-server"), "--listen", "127.0.0.1", "--port", port, "--data-dir", folder.path()};
    command.insert(command.end(), options.begin(), options.end());
    process = std::make_unique<ChildProcess>(command);

    // listening on HOST:PORT fingerprint HEX
    std::istringstream words(process->readLine().value_or(""));
    std::string skipped;
    // A server that ends without a line leaves no words, which fails here too.
    if (!(words >> skipped >> skipped >> listeningOn >> skipped >> certificate)) {
        throw std::runtime_error("the server did not start");
    }
}
