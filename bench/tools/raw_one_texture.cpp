// The peer of the idle-screen measurement: a bare SDL program that shows one picture (a
// screenshot of the screen measured) as one texture in a window of the same size, paced like the
// engine's window loop (a frame every 1/60 s, no vsync assumed). What it costs is the floor for
// a resting screen: every frame still fills and presents the whole window once. With
// "software" it draws as the game's software window does (SDL's software renderer into the
// window's own pixels), else with an accelerated renderer.
//
//   raw_one_texture PICTURE.png SECONDS [opengl|software]
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: raw_one_texture PICTURE.png SECONDS [opengl|software]\n");
        return 2;
    }
    const bool software = argc > 3 && std::strcmp(argv[3], "software") == 0;
    if (software) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Surface* picture = IMG_Load(argv[1]);
    if (picture == nullptr) {
        std::fprintf(stderr, "cannot read %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("raw one texture", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         picture->w, picture->h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window != nullptr
            ? SDL_CreateRenderer(window, -1,
                                 (software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED) |
                                     SDL_RENDERER_TARGETTEXTURE)
            : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
    SDL_FreeSurface(picture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double seconds = std::atof(argv[2]);
    const Uint64 start = SDL_GetPerformanceCounter();
    bool quit = false;
    while (!quit &&
           static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency < seconds) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            quit = quit || event.type == SDL_QUIT;
        }
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        const double left =
            1.0 / 60 - static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
        if (left > 0.001) {
            SDL_Delay(static_cast<Uint32>(left * 1000.0));
        }
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
