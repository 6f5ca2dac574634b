#pragma once

#include <string>

namespace morvandel {

/// The names by which result tables and reports know an HRU and its soil. Only they and the management log read them.
struct HruNames {
    std::string subnum;  ///< `hru_sub` in five digits
    std::string hruno;   ///< `hru_seq` in seven digits
    std::string snam;    ///< name of the soil, 16 characters
    std::string hydgrp;  ///< hydrologic group of the soil, one letter
};

}  // namespace morvandel
