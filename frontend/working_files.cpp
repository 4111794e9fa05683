#include "working_files.h"

#include "exceptions.h"

#include <filesystem>
#include <system_error>

void WorkingFiles::RefuseUnsafe(const AnsiString& name) {
    using std::filesystem::file_type;
    std::error_code error;
    // symlink_status looks at the name itself, not at what a link names.
    const file_type type = std::filesystem::symlink_status(static_cast<const std::string&>(name), error).type();
    if (type == file_type::not_found || type == file_type::regular || type == file_type::directory) return;
    throw EFCreateError(name);
}
