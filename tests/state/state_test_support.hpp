#pragma once
// Shared helpers of the state tests: a temporary data folder and a captured log.

#include <string>
#include <vector>

#include "support/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace aq::testing_support {

// The shared temporary folder and log capture, under the names the state tests know.
using test::LogCapture;
using test::TempFolder;

std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& text);
std::vector<std::string> list_folder(const std::string& path);

}  // namespace aq::testing_support
