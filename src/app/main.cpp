/*
 * Turns the command line into an exit status: 0 after help, 2 for a bad option, otherwise Run's
 * result.
 */
#include "app/app.h"

#include <iostream>

int main(int argc, char** argv) {
    const app::ParsedOptions parsed = app::ParseOptions(argc, argv);
    if (parsed.help) {
        std::cout << app::kUsage;
        return 0;
    }
    if (parsed.error) {
        std::cerr << "velmora-racing: " << *parsed.error << "\n" << app::kUsage;
        return 2;
    }
    return app::Run(parsed.options);
}
