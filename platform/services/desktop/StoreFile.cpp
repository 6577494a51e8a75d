#include "services/desktop/StoreFile.h"

#include "engine/io/Database.h"

namespace desktop {

std::filesystem::path checkedStoreFile(const std::filesystem::path& file) {
    std::error_code error;
    const bool isEmptyFile = std::filesystem::is_regular_file(file, error) &&
                             std::filesystem::file_size(file, error) == 0 && !error;
    if (isEmptyFile) {
        throw engine::DatabaseError(file.string() +
                                    " is damaged and has been left as it is; restore it or move it away");
    }
    return file;
}

}  // namespace desktop
