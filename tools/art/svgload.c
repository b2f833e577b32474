/* Loads every SVG given on the command line through SDL_image (the game's own rasteriser) and
 * reports files that fail or draw nothing; optionally writes a contact sheet PNG of what it drew.
 * build: cc svgload.c $(pkg-config --cflags --libs SDL2_image) -o svgload
 * usage: svgload [-o sheet.png] [-s cell] FILE.svg... */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <string.h>

int main(int argc, char** argv) {
    const char* out = NULL;
    int cell = 96, first = 1, bad = 0;
    while (first < argc && argv[first][0] == '-') {
        if (!strcmp(argv[first], "-o")) out = argv[first + 1];
        if (!strcmp(argv[first], "-s")) cell = atoi(argv[first + 1]);
        first += 2;
    }
    int n = argc - first, cols = n < 10 ? n : 10, rows = (n + cols - 1) / (cols ? cols : 1);
    SDL_Surface* sheet =
        out ? SDL_CreateRGBSurfaceWithFormat(0, cols * cell, rows * cell, 32, SDL_PIXELFORMAT_RGBA32) : NULL;
    if (sheet) SDL_FillRect(sheet, NULL, SDL_MapRGBA(sheet->format, 120, 126, 112, 255));
    for (int i = first; i < argc; ++i) {
        SDL_RWops* rw = SDL_RWFromFile(argv[i], "rb");
        SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, cell, cell) : NULL;
        if (rw) SDL_RWclose(rw);
        if (!s) {
            printf("FAIL %s: %s\n", argv[i], IMG_GetError());
            ++bad;
            continue;
        }
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        long lit = 0;
        for (int y = 0; y < c->h; ++y) {
            Uint8* row = (Uint8*)c->pixels + y * c->pitch;
            for (int x = 0; x < c->w; ++x)
                lit += row[x * 4 + 3] > 16;
        }
        if (lit == 0) {
            printf("EMPTY %s\n", argv[i]);
            ++bad;
        }
        if (sheet) {
            int k = i - first;
            SDL_Rect dst = {(k % cols) * cell, (k / cols) * cell, c->w, c->h};
            SDL_SetSurfaceBlendMode(c, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(c, NULL, sheet, &dst);
        }
        SDL_FreeSurface(c);
        SDL_FreeSurface(s);
    }
    if (sheet) IMG_SavePNG(sheet, out);
    printf("%d files, %d bad\n", n, bad);
    return bad != 0;
}
