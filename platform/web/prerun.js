// Runs inside the module before main(): the save folder lives in the browser's IndexedDB, loaded
// before the game starts and stored again after every write; the content and the font come from
// the packs the page loaded first.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
    ENV['GAME_DATA_DIR'] = '/save';
    ENV['GAME_CONTENT_DIR'] = '/content';
    ENV['GAME_FONT_FILE'] = '/fonts/breathroad-font.ttf';
    ENV['GAME_LATE_CONTENT_DIR'] = '/late'; // the music, unpacked after the title is drawn
    FS.mkdir('/save');
    FS.mount(IDBFS, {}, '/save');
    addRunDependency('save');
    FS.syncfs(true, function (error) {
        // Without storage (a private window, say) the game still runs; progress lasts the visit.
        if (error) console.warn('Breath Road: no stored progress could be read (' + error + ')');
        removeRunDependency('save');
    });
});

// Stores the save folder in IndexedDB. Writes made during one frame are stored together once the
// frame is over, one store at a time; a write during a store is stored right after it. Each store
// is one IndexedDB transaction, so the stored folder is always a whole earlier state of the folder.
var saveStore = { busy: false, again: false, queued: false };
// `now`: store at once, not after the frame (the page is being hidden and may not run again).
Module['storeSave'] = function (now) {
    function run() {
        saveStore.queued = false;
        if (saveStore.busy) {
            saveStore.again = true;
            return;
        }
        saveStore.busy = true;
        FS.syncfs(false, function (error) {
            saveStore.busy = false;
            if (error) {
                console.warn('Breath Road: progress could not be stored in the browser (' + error + '); retrying');
                saveStore.again = true;
            }
            if (saveStore.again) {
                saveStore.again = false;
                Module['storeSave']();
            }
        });
    }
    if (now) return run();
    if (saveStore.queued) return;
    saveStore.queued = true;
    setTimeout(run, 0);
};
// True while a write has not reached IndexedDB yet.
Module['saveStorePending'] = function () {
    return saveStore.busy || saveStore.again || saveStore.queued;
};
