// The device scale the game draws at comes from the page (Module.drawScale in page.js): at most 2
// by default, lower when frames run long. SDL reads it here when the window opens and on every
// resize, where it would otherwise read the screen's full devicePixelRatio.
mergeInto(LibraryManager.library, {
    emscripten_get_device_pixel_ratio: function () {
        if (typeof Module['drawScale'] === 'function') return Module['drawScale']();
        return (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1.0;
    },
});
