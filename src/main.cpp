#include <cerrno>
#include <cstring>
#include <iostream>
#include <new>
#include <stdexcept>

#include "control/run.h"

/// Runs the model in the current folder. Every failure reaches standard error as one message; the exit status is 0 for
/// a complete run, 2 when a size to allocate cannot be represented, and 1 for any other failure.
int main() {
    try {
        morvandel::run_model();
        return 0;
    } catch (const morvandel::Error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    } catch (const std::bad_alloc&) {
        std::cerr << "Operating system error: " << std::strerror(ENOMEM) << "\nAllocation would exceed memory limit\n";
        return 1;
    } catch (const std::length_error&) {
        std::cerr << "Morvandel runtime error: Integer overflow when calculating the amount of memory to allocate\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "morvandel: internal error: " << error.what() << '\n';
        return 1;
    }
}
