// dressup: the fashion dress-up game.
#include <csignal>
#include <cstdio>

#include "app/command_line.h"
#include "app/game_runner.h"
#include "app/sprite_names.h"
#include "platform/files/printable_text.h"

int main(int argc, char** argv) {
    // A write past the file-size limit then fails with EFBIG, as any failed write does (a
    // warning, a notice, play goes on), instead of ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    app::Options options;
    std::string error;
    if (!app::ParseCommandLine({argv + 1, argv + argc}, options, error)) {
        std::fprintf(stderr, "dressup: %s\n%s", engine::PrintableText(error).c_str(), app::Usage());
        return 2;
    }
    if (options.help) {
        std::fputs(app::Usage(), stdout);
        return 0;
    }
    if (options.listSprites) {
        for (const auto& name : app::BuildSpriteNames()) std::printf("%s\n", name.c_str());
        return 0;
    }
    return app::RunGame(options);
}
