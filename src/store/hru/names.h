#pragma once

#include <string>

namespace morvandel {

/// The name and hydrologic group of an HRU's soil. Once the soil is read, only reports read them.
struct HruNames {
    std::string snam;    ///< name of the soil, 16 characters
    std::string hydgrp;  ///< hydrologic group of the soil, one letter
};

}  // namespace morvandel
