// Runs inside the game's module before it starts: what this emscripten lacks for SDL 2.26's
// web code, and the data folder kept in the browser's IndexedDB.

// Browsers hold sound until the player first touches the page: the audio goes on at the first
// tap, click or key.
function autoResumeAudioContext(ctx, elements) {
  var events = ['keydown', 'mousedown', 'pointerup', 'touchend', 'click'];
  var resume = function () {
    if (ctx.state === 'suspended') ctx.resume();
    if (ctx.state !== 'suspended') events.forEach(function (e) { document.removeEventListener(e, resume, true); });
  };
  events.forEach(function (e) { document.addEventListener(e, resume, true); });
}

// SDL's web audio runs at its AudioContext's rate. One made at the rate of the game's sounds
// mixes them as they are, with no resampling in the game and half the samples to pass to the
// browser, which brings them to the speakers' rate itself. Made just before the sound opens.
Module['prepareAudio'] = function (rate) {
  var SDL2 = Module['SDL2'] = Module['SDL2'] || {};
  if (SDL2.audioContext || typeof AudioContext === 'undefined') return;
  try { SDL2.audioContext = new AudioContext({ sampleRate: rate }); } catch (e) { return; }
  autoResumeAudioContext(SDL2.audioContext);
};

function dynCall(sig, ptr, args) {
  return getWasmTableEntry(ptr).apply(null, args || []);
}

// The data folder: loaded from IndexedDB before the game starts, copied back after each save.
Module['dressupStorage'] = (function () {
  var folder = '/data';
  var copying = false, again = false, usable = true, earlier = [];
  var storage = {
    attached: false,
    copies: 0,        // copies finished, for the page's tests
    pending: false,   // a copy running or waiting
    problems: []
  };
  function problem(text) {
    storage.problems.push(text);
    if (Module['onStorageProblem']) Module['onStorageProblem'](text);
    if (storage.attached) Module['ccall']('dressup_storage_warning', null, ['string'], [text]);
    else earlier.push(text);
  }
  function describe(err) {
    if (!err) return 'unknown error';
    var name = err.name || (err.target && err.target.error && err.target.error.name) || '';
    if (name === 'QuotaExceededError') return 'the storage is full';
    return (name ? name + ': ' : '') + (err.message || String(err));
  }
  storage.reportEarlier = function () {
    earlier.splice(0).forEach(function (t) { Module['ccall']('dressup_storage_warning', null, ['string'], [t]); });
  };
  // One copy at a time; a save made during a copy is copied once that copy ends.
  storage.flush = function () {
    if (!usable) return;
    storage.pending = true;
    if (copying) { again = true; return; }
    copying = true;
    FS.syncfs(false, function (err) {
      copying = false;
      if (err) problem('the last save could not be copied to it (' + describe(err) + ')');
      if (again) { again = false; storage.flush(); return; }
      storage.copies++;
      storage.pending = false;
      if (Module['onStorageCopied']) Module['onStorageCopied'](storage.copies);
    });
  };
  // The folder's database is opened as soon as this script runs, while the program still
  // compiles: on a first visit the browser makes it then (as IDBFS makes it, which keeps it
  // open for the folder), so the start only reads it. A failure here is met again, and said,
  // when the folder is read.
  var opening = null;
  Module['preInit'] = [].concat(Module['preInit'] || [], [function () {
    try {
      if (typeof indexedDB === 'undefined' || !indexedDB) return;
    } catch (err) {
      return;
    }
    opening = new Promise(function (done) {
      try { IDBFS.getDB(folder, function () { done(); }); } catch (err) { done(); }
    });
  }]);
  Module['preRun'] = [].concat(Module['preRun'] || [], [function () {
    FS.mkdir(folder);
    if (typeof indexedDB === 'undefined') {
      usable = false;
      problem('this browser offers no IndexedDB');
      return;
    }
    FS.mount(IDBFS, {}, folder);
    addRunDependency('dressup-data');
    var read = function () {
      try {
        FS.syncfs(true, function (err) {
          if (err) { usable = false; problem('it could not be read (' + describe(err) + ')'); }
          removeRunDependency('dressup-data');
        });
      } catch (err) {
        usable = false;
        problem('it could not be opened (' + describe(err) + ')');
        removeRunDependency('dressup-data');
      }
    };
    if (opening) opening.then(read); else read();
  }]);
  return storage;
})();
