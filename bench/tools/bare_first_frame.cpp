// The floor for the boot measurement (bench/boot_first_frame.sh): a bare SDL program that does
// what any game must before its first frame is seen, and nothing more: a window of the game's
// size, an accelerated renderer with vsync as the engine asks for, the audio device, one clear
// and one present. It writes "first frame" on stderr right after that present and exits.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "no SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
    SDL_Window* window =
        SDL_CreateWindow("bare first frame", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640,
                         960, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window != nullptr
            ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
            : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
        return 1;
    }
    // Without a sound card the open fails as the game's does; the attempt is what costs.
    const bool audio = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::fprintf(stderr, "first frame\n");
    std::fflush(stderr);
    if (audio) {
        Mix_CloseAudio();
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
