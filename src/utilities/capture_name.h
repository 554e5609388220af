#pragma once

// The date part of a capture's file name: year, month, day, "_", hour, minute, second, each in
// plain decimal digits without leading zeros (5 March 2024, 09:07:03 gives "202435_973"). Two
// dates can give one name (2024-11-01 and 2024-01-11), so a capture never takes the name of a
// file already there: the first keeps the name, later ones get "-2", "-3", ... before ".png".

#include <ctime>
#include <filesystem>
#include <string>

std::string FileNameByDate(const std::tm& local);
// `folder`/`pictureName`.png, or the first numbered name beside it that no file has.
std::filesystem::path FreshCapturePath(const std::filesystem::path& folder,
                                       const std::string& pictureName);
