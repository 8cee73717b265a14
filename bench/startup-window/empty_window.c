/* The anchor the game's window start-up is measured against: an SDL2 program that opens a
 * window of the game's size, drawing the way the game's window does, clears it and presents
 * one frame. "accelerated" (the default) asks SDL for an accelerated renderer as the game
 * does; "software" fills the window's own surface with SDL's window framebuffer kept off the
 * GL driver, the SDL calls the game's software window makes. It prints when that frame was
 * presented, then, with a frame count, keeps presenting that many frames and prints its
 * memory. Built by bench/startup-window.sh, not by CMake: it is SDL alone, none of the game's code.
 * Usage: empty_window [WIDTH HEIGHT [FRAMES [accelerated|software]]] */
#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static void PrintMemory(void) {
  FILE* status = fopen("/proc/self/status", "r");
  char line[256];
  if (!status) return;
  while (fgets(line, sizeof line, status))
    if (strncmp(line, "VmRSS:", 6) == 0 || strncmp(line, "VmHWM:", 6) == 0) fputs(line, stdout);
  fclose(status);
}

int main(int argc, char** argv) {
  int width = argc > 2 ? atoi(argv[1]) : 540, height = argc > 2 ? atoi(argv[2]) : 960;
  int frames = argc > 3 ? atoi(argv[3]) : 0;
  int software = argc > 4 && strcmp(argv[4], "software") == 0;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    fprintf(stderr, "SDL video failed: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = NULL;
  SDL_Surface* surface = NULL;
  if (software) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    surface = window ? SDL_GetWindowSurface(window) : NULL;
  } else {
    renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : NULL;
    if (!renderer && window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer && !surface) {
    fprintf(stderr, "no window, renderer or surface: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Event event;
  for (int i = -1; i < frames; ++i) {
    while (SDL_PollEvent(&event)) {
    }
    if (surface) {
      SDL_FillRect(surface, NULL, SDL_MapRGB(surface->format, 0, 0, 0));
      SDL_UpdateWindowSurface(window);
    } else {
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderClear(renderer);
      SDL_RenderPresent(renderer);
    }
    if (i < 0) {
      printf("first frame presented\n");
      fflush(stdout);
    }
  }
  if (frames > 0) PrintMemory();
  fflush(stdout);
  if (renderer) SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
