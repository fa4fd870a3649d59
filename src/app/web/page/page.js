// Loads the game into the page: checks what the browser offers, downloads the program and its
// art with a progress bar, then starts it. The build fills in FILES and VERSION.
(function () {
  'use strict';
  var FILES = '@FILES@';      // {name: size in bytes} of the program, downloaded before the start
  var VERSION = '@VERSION@';
  var loading = document.getElementById('loading');
  var fill = document.getElementById('fill');
  var bytesText = document.getElementById('bytes');

  // The page's own words in the game's language: the player's choice once the game runs, the
  // browser's first language before. Texts that name a file or a reason keep that part.
  var HINDI = {
    'Save file': 'सेव फ़ाइल', 'Export save': 'सेव निकालें', 'Import save': 'सेव वापस डालें', 'Loading…': 'लोड हो रहा है…',
    'Turn your phone upright to play': 'खेलने के लिए फ़ोन सीधा पकड़ें',
    'There is no progress to export yet.': 'निकालने के लिए अभी कोई प्रगति नहीं है।',
    'Your progress was saved as SavedGame.json.': 'आपकी प्रगति SavedGame.json में सेव हो गई।',
    'Nothing was imported; your progress is as it was.': 'कुछ नहीं डाला गया; आपकी प्रगति जैसी थी वैसी है।',
    'Thanks for playing Dressup Studio. Reload the page to play again.':
      'Dressup Studio खेलने के लिए धन्यवाद। फिर से खेलने के लिए पेज दोबारा खोलें।',
    'Dressup Studio is already open in another tab. Play on there, or close it and reload this one.':
      'Dressup Studio दूसरे टैब में पहले से खुला है। वहीं खेलें, या उसे बंद करके यह पेज दोबारा खोलें।',
    'The game could not be loaded. Check the connection and reload.':
      'गेम लोड नहीं हो सका। इंटरनेट देखकर पेज दोबारा खोलें।',
    'This browser cannot run WebAssembly as Dressup Studio needs it. Please open the page in a current browser.':
      'यह ब्राउज़र Dressup Studio नहीं चला सकता। कृपया पेज किसी नए ब्राउज़र में खोलें।'
  };
  var HINDI_WITH_PARTS = [
    [/^Put back the progress in (.+)\? What you have now will be replaced\.$/, '$1 की प्रगति वापस लाएँ? अभी की प्रगति उसकी जगह ले लेगी।'],
    [/^Not imported: (.+)\.$/, 'नहीं डाला गया: $1।'],
    [/^The progress in (.+) was put back\.$/, '$1 की प्रगति वापस आ गई।'],
    [/^The file could not be read \((.+)\); your progress is as it was\.$/, 'फ़ाइल पढ़ी नहीं जा सकी ($1); आपकी प्रगति जैसी थी वैसी है।'],
    [/^The game could not start: (.+)$/, 'गेम शुरू नहीं हो सका: $1'],
    [/^The game could not be downloaded \((.+)\)\. Check the connection and reload\.$/,
      'गेम डाउनलोड नहीं हो सका ($1)। इंटरनेट देखकर पेज दोबारा खोलें।'],
    [/^Progress is not kept in this browser's storage: (.+)\. Play goes on\.$/, 'इस ब्राउज़र में प्रगति नहीं रखी जा रही: $1। खेल चलता रहेगा।'],
    [/^(.+) of (.+)$/, '$1 / $2']
  ];
  var browserReadsHindi = /^hi\b/.test((navigator.languages && navigator.languages[0]) || navigator.language || '');
  function readsHindi() {
    try {
      if (window.Module && Module.calledRun) return Module.ccall('dressup_reads_hindi', 'number', [], []) === 1;
    } catch (e) { /* the game is not there yet */ }
    return browserReadsHindi;
  }
  function words(text) {
    if (!text || !readsHindi()) return text;
    if (HINDI[text]) return HINDI[text];
    for (var i = 0; i < HINDI_WITH_PARTS.length; ++i)
      if (HINDI_WITH_PARTS[i][0].test(text)) return text.replace(HINDI_WITH_PARTS[i][0], HINDI_WITH_PARTS[i][1]);
    return text;
  }
  // The page's controls follow a change of language made in the game.
  var labelled = [['savetoggle', 'Save file'], ['exportsave', 'Export save'], ['importsave', 'Import save']];
  function relabel() {
    labelled.forEach(function (entry) {
      var element = document.getElementById(entry[0]);
      var wanted = words(entry[1]);
      if (element && element.textContent !== wanted) element.textContent = wanted;
    });
    var turn = document.querySelector('#turn div:last-child');
    if (turn && turn.textContent !== words('Turn your phone upright to play')) turn.textContent = words('Turn your phone upright to play');
  }
  // Looked at again whenever the page's words show: the Save file control comes back over the
  // bare main menu (after the Settings, where the language changes), the turn hint at a turn.
  relabel();

  function showMessage(text) {
    var message = document.getElementById('message');
    text = words(text);
    message.textContent = text;
    message.hidden = false;
    loading.hidden = true;
  }
  function showWarning(text) {
    var warning = document.getElementById('warning');
    warning.textContent = words(text);
    warning.hidden = false;
  }
  function megabytes(n) { return (n / 1048576).toFixed(1) + ' MB'; }

  // The game's timed sequences hand over to each other as WebAssembly tail calls: a module
  // of one function that tail-calls itself tells whether the browser has them.
  var tailCall = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0,
                                 10, 6, 1, 4, 0, 18, 0, 11]);
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function' ||
      !WebAssembly.validate(tailCall)) {
    showMessage('This browser cannot run WebAssembly as Dressup Studio needs it. ' +
                'Please open the page in a current browser.');
    return;
  }
  var storageOffered = false;
  try { storageOffered = typeof indexedDB !== 'undefined' && indexedDB !== null; } catch (e) { storageOffered = false; }
  if (!storageOffered) {
    showWarning('This browser keeps no storage for this page (IndexedDB is off or refused), ' +
                'so your progress will be lost when the page closes.');
  }

  // "?scene=NAME" starts in another scene of the build, as the desktop's --scene does; its
  // files come before the start too.
  var startScene = new URLSearchParams(location.search).get('scene') || '';
  var files = window.dressupFiles;
  var total = files.startBytes(startScene);
  Object.keys(FILES).forEach(function (name) { total += FILES[name]; });
  var received = {};
  function progress(name, n) {
    received[name] = n;
    var sum = 0;
    Object.keys(received).forEach(function (k) { sum += received[k]; });
    fill.style.width = Math.min(100, (100 * sum) / total).toFixed(1) + '%';
    bytesText.textContent = words(megabytes(sum) + ' of ' + megabytes(total));
  }

  // The save as a file of the player's own: downloaded as it is kept, or an uploaded one put
  // back in its place after asking, checked as a backup is checked before it is put back.
  function offerSaveFile() {
    var box = document.getElementById('savefile');
    var actions = document.getElementById('saveactions');
    var toggle = document.getElementById('savetoggle');
    var status = document.getElementById('savestatus');
    var chooser = document.getElementById('importfile');
    function say(text) { status.textContent = words(text); status.hidden = !text; }
    // The keys go back to the game once a page control has been used.
    function backToGame() { document.activeElement && document.activeElement.blur && document.activeElement.blur(); }
    toggle.addEventListener('click', function () {
      actions.hidden = !actions.hidden;
      toggle.setAttribute('aria-expanded', String(!actions.hidden));
      if (actions.hidden) say('');
      backToGame();
    });
    document.getElementById('exportsave').addEventListener('click', function () {
      backToGame();
      var savePath = Module.ccall('dressup_save_path', 'string', [], []);
      var text;
      try { text = FS.readFile(savePath); } catch (e) { say('There is no progress to export yet.'); return; }
      var link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([text], { type: 'application/json' }));
      link.download = 'SavedGame.json';
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
      say('Your progress was saved as SavedGame.json.');
    });
    document.getElementById('importsave').addEventListener('click', function () {
      backToGame();
      chooser.value = '';
      chooser.click();
    });
    chooser.addEventListener('change', function () {
      var file = chooser.files && chooser.files[0];
      if (!file) return;
      if (!window.confirm(words('Put back the progress in ' + file.name + '? What you have now will be replaced.'))) {
        say('Nothing was imported; your progress is as it was.');
        return;
      }
      file.arrayBuffer().then(function (bytes) {
        // The upload is read from a file of its own, outside the data folder.
        var upload = '/tmp/imported-save.json';
        FS.writeFile(upload, new Uint8Array(bytes));
        var problem = Module.ccall('dressup_import_save', 'string', ['string'], [upload]);
        try { FS.unlink(upload); } catch (e) { /* already gone */ }
        say(problem ? 'Not imported: ' + problem + '.' : 'The progress in ' + file.name + ' was put back.');
      }, function (err) {
        say('The file could not be read (' + err.message + '); your progress is as it was.');
      });
    });
    // Over the main menu only, with nothing of the game over it (no loading screen, settings
    // or backups), where nothing of the game sits in that corner.
    function showOver(scene, bare) {
      relabel();
      box.hidden = !(scene === 'MainMenu' && bare);
      if (box.hidden) { actions.hidden = true; toggle.setAttribute('aria-expanded', 'false'); say(''); }
    }
    Module.onSceneShown = showOver;
    showOver(shownScene.name, shownScene.bare);
  }
  var shownScene = { name: '', bare: false };

  // Where a point of the game's 1080 x 1920 canvas (y up from the centre) is on the page, in
  // CSS pixels, and back: the canvas fills the page with the game letterboxed in its middle.
  function gameScale() { return Math.min(window.innerWidth / 1080, window.innerHeight / 1920); }
  function toPage(x, y) {
    var s = gameScale();
    return { x: window.innerWidth / 2 + x * s, y: window.innerHeight / 2 - y * s, scale: s };
  }
  function toGame(x, y) {
    var s = gameScale();
    return { x: (x - window.innerWidth / 2) / s, y: (window.innerHeight / 2 - y) / s };
  }

  // The game's text fields on a phone: a real text box of the page laid over the field being
  // edited, so that the phone's keyboard comes up (with its composition of other scripts).
  // What is typed reaches the field as it is typed; Enter, Done or leaving the box ends it.
  function offerTextEntry() {
    var box = document.getElementById('textentry');
    var editing = false;
    function send() { Module.ccall('dressup_text_replace', null, ['string'], [box.value]); }
    function finish() {
      if (!editing) return;
      editing = false;
      send();
      Module.ccall('dressup_text_finish', null, [], []);
      box.hidden = true;
      box.blur();
    }
    // Over the field, at its size, the text a little smaller than the field is high; never
    // under 16 px, below which phones zoom in on the box.
    function place(field) {
      var at = toPage(field.x - field.w / 2, field.y + field.h / 2);
      box.style.left = at.x + 'px';
      box.style.top = at.y + 'px';
      box.style.width = field.w * at.scale + 'px';
      box.style.height = field.h * at.scale + 'px';
      box.style.fontSize = Math.max(16, field.h * at.scale * 0.5) + 'px';
    }
    var shownField = null;
    function begin(field) {
      shownField = field;
      place(field);
      if (editing) return;
      editing = true;
      box.value = field.text;
      box.maxLength = field.limit > 0 ? field.limit : 524288;
      box.hidden = false;
      box.focus();
      box.setSelectionRange(box.value.length, box.value.length);
    }
    box.addEventListener('input', send);
    // The keys are the box's while it is edited, not the game's.
    ['keyup', 'keypress'].forEach(function (type) {
      box.addEventListener(type, function (e) { e.stopPropagation(); });
    });
    box.addEventListener('keydown', function (e) {
      e.stopPropagation();
      if (e.isComposing || e.keyCode === 229) return;
      if (e.key === 'Enter' || e.key === 'Escape') { e.preventDefault(); finish(); }
    });
    box.addEventListener('blur', finish);
    // A turned or resized page moves the game's field: the box follows it.
    window.addEventListener('resize', function () { if (editing && shownField) place(shownField); });
    // The box is focused in the touch's own handler: phones bring up their keyboard only for
    // a focus that a touch asked for. The game starts the same edit on its next frame.
    document.getElementById('canvas').addEventListener('pointerup', function (e) {
      var p = toGame(e.clientX, e.clientY);
      var found = Module.ccall('dressup_text_field_at', 'string', ['number', 'number'], [p.x, p.y]);
      if (found) begin(JSON.parse(found));
    });
    // The game says which field it edits, each time it moves, and when the edit ends.
    Module.onTextField = function (text) {
      if (text) { begin(JSON.parse(text)); return; }
      if (!editing) return;
      editing = false;
      box.hidden = true;
      box.blur();
    };
  }

  // A phone held sideways would show the game as a narrow column: it is asked to turn
  // upright. A tablet, with room enough, plays sideways between the backdrop's bands.
  function watchOrientation() {
    var turn = document.getElementById('turn');
    function check() {
      var touch = navigator.maxTouchPoints > 0 || 'ontouchstart' in window;
      turn.hidden = !(touch && window.innerWidth > window.innerHeight && window.innerHeight < 500);
      if (!turn.hidden) relabel();
    }
    window.addEventListener('resize', check);
    window.addEventListener('orientationchange', check);
    check();
  }
  watchOrientation();

  // A photo of the look, offered to the player at once: the system's share sheet where the
  // browser shares files, a download otherwise. Says which, for the game's notice.
  function offerFile(path, name, type) {
    var bytes;
    try { bytes = FS.readFile(path); } catch (e) { return ''; }
    var blob = new Blob([bytes], { type: type });
    var file = null;
    try { file = new File([blob], name, { type: type }); } catch (e) { file = null; }
    var shareable = file && navigator.share && navigator.canShare && navigator.canShare({ files: [file] });
    function download() {
      var link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
    }
    if (shareable) {
      navigator.share({ files: [file], title: name }).catch(function (err) {
        // Refused (not closed by the player): the file still reaches them, as a download.
        if (!err || err.name !== 'AbortError') download();
      });
      return 'shared';
    }
    download();
    return 'downloaded';
  }

  // The phone's vibration, when the game asks for it (its own switch already said yes).
  function vibrate(ms) {
    if (navigator.vibrate) { try { navigator.vibrate(ms); } catch (e) { /* not allowed now */ } }
  }

  function registerWorker() {
    // After the first frame, so that it fetches nothing while the game downloads; its own
    // fetches then come from the browser's cache.
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js').catch(function (err) {
      console.warn('No offline copy: ' + err);
    });
  }

  // One copy of the game per browser profile, as on the desktop one per data folder: a
  // second tab would save its own progress over the first's. The lock is the page's while it
  // lives; a browser without Web Locks starts the game as before.
  // A tab that is closing (a reload, a tab closed just before) lets go a moment later: the
  // lock is waited for that long before the page says that another tab has the game.
  var LOCK_WAIT_MS = 2000;
  function whenOnlyTab(start) {
    if (!navigator.locks || typeof navigator.locks.request !== 'function') { start(); return; }
    function taken() {
      showMessage('Dressup Studio is already open in another tab. Play on there, or close it and reload this one.');
    }
    var waits = typeof AbortSignal === 'function' && typeof AbortSignal.timeout === 'function';
    var options = waits ? { signal: AbortSignal.timeout(LOCK_WAIT_MS) } : { ifAvailable: true };
    navigator.locks.request('dressup-game', options, function (lock) {
      if (!lock) { taken(); return undefined; }
      start();
      return new Promise(function () {});
    }).catch(function (err) {
      if (err && (err.name === 'TimeoutError' || err.name === 'AbortError')) taken();
    });
  }

  // The page makes the game's drawing context itself. On a first visit it is made once the
  // program's bytes are in, while the compiling ends away from the page's thread, so that the
  // time the browser's graphics process takes to set one up is not waited for afterwards.
  // (Made sooner, it holds up the page's thread, which hands the bytes on to the compiler.)
  // The game's renderer draws with it as it is (WebGL 1, as SDL's renderer asks for). It
  // draws only in two dimensions, so it has no depth or stencil buffer to clear each frame;
  // nothing of the page behind the canvas shows through it, so it is opaque. It keeps its
  // pixels from one frame to the next, so that a frame draws again only what changed (a moving
  // model, a pulsing button) straight on it; the browser then copies the canvas once a drawn
  // frame, cheaper than drawing it whole in a software renderer and on a phone's graphics chip
  // alike. Without WebGL (refused, or none in this browser) the game draws in software instead.
  // No extension of the context is turned on: the renderer uses none, and turning on each is a
  // round trip to the graphics process (the program is built not to turn them all on).
  var CONTEXT = { alpha: false, depth: false, stencil: false, antialias: false, premultipliedAlpha: true,
    preserveDrawingBuffer: true, powerPreference: 'default', failIfMajorPerformanceCaveat: false };
  var contextMade = false;
  function makeDrawingContext() {
    if (contextMade) return;
    contextMade = true;
    var context = null;
    var canvas = document.getElementById('canvas');
    // At the size the game's window gives it, the page's in device pixels, so that its drawing
    // buffer is made once.
    var box = canvas.getBoundingClientRect();
    canvas.width = Math.floor(box.width * window.devicePixelRatio);
    canvas.height = Math.floor(box.height * window.devicePixelRatio);
    try { context = canvas.getContext('webgl', CONTEXT); } catch (e) { /* none */ }
    if (!context) return;
    window.Module.preinitializedWebGLContext = context;
  }

  // The program compiles while it downloads (served as application/wasm, by the server and by
  // the worker, so that the browser can also keep its compiled code); a copy of its bytes
  // fills the bar and goes into the build's cache for the worker. On a later visit the worker
  // answers from that cache (and keeps what it still has to fetch): the answer goes straight
  // to the compiler then, with no copy of it read on the page's thread, left to the pictures.
  function fetchProgram() {
    return files.ask('dressup.wasm').then(function (response) {
      var kept = navigator.serviceWorker && navigator.serviceWorker.controller;
      if (kept && typeof WebAssembly.compileStreaming === 'function') {
        progress('dressup.wasm', FILES['dressup.wasm']);
        startFiles.then(files.decodeStartPictures, function () {});
        return WebAssembly.compileStreaming(response).catch(function () {
          return files.download('dressup.wasm', function () {}).then(function (b) { return WebAssembly.compile(b); });
        }).then(function (compiled) { return [compiled, null]; });
      }
      var bytes = files.read(response.clone(), function (n) { progress('dressup.wasm', n); });
      // The first screen's pictures are decoded while the program compiles (files.js).
      Promise.all([bytes, startFiles]).then(files.decodeStartPictures, function () {});
      // On the first visit the page's thread reads the program's bytes; the context comes after.
      bytes.then(makeDrawingContext, function () {});
      var fromBytes = function () { return bytes.then(function (b) { return WebAssembly.compile(b); }); };
      var compiled = typeof WebAssembly.compileStreaming === 'function'
        ? WebAssembly.compileStreaming(response).catch(fromBytes) : fromBytes();
      return Promise.all([compiled, bytes]);
    });
  }

  var failedOnce = false;
  function downloadFailed(err) {
    if (failedOnce) return;
    failedOnce = true;
    showMessage('The game could not be downloaded (' + err.message + '). Check the connection and reload.');
  }
  progress('dressup.wasm', 0);
  // The program, its JavaScript and the first screen's files all come at once.
  var program = fetchProgram();
  var startFiles = files.fetchStart(startScene, function (n) { progress('files', n); });
  // Its copy goes into the cache once the first frame is shown: a copy of 4 MB made on the
  // page's thread would hold up the start.
  var whenShown = null;
  var shown = new Promise(function (resolve) { whenShown = resolve; });
  program.then(function (got) {
    if (got[1]) shown.then(function () { files.keep('dressup.wasm', got[1], 'application/wasm'); });
  }, downloadFailed);
  startFiles.catch(downloadFailed);
  window.Module = {
    canvas: document.getElementById('canvas'),
    instantiateWasm: function (imports, done) {
      program.then(function (got) {
        makeDrawingContext();
        return WebAssembly.instantiate(got[0], imports).then(function (instance) { done(instance, got[0]); });
      }).catch(function (err) { showMessage('The game could not start: ' + err.message); });
      return {};
    },
    // The first screen's files go in before the game starts.
    preRun: [function () {
      addRunDependency('dressup-start-files');
      startFiles.then(function () {
        files.attach(FS);
        removeRunDependency('dressup-start-files');
      }, downloadFailed);
    }],
    print: function (t) { console.log(t); },
    printErr: function (t) { console.warn(t); },
    onSceneShown: function (name, bare) { shownScene = { name: name, bare: bare }; },
    onFirstFrame: function () {
      loading.hidden = true;
      window.dressupFirstFrame = performance.now();
      whenShown();
      registerWorker();
      offerSaveFile();
      offerTextEntry();
      files.fetchRest();
    },
    offerFile: offerFile,
    vibrate: vibrate,
    onStorageProblem: function (text) {
      showWarning('Progress is not kept in this browser\'s storage: ' + text + '. Play goes on.');
    },
    onGameFailed: function (text) { showMessage('The game could not start: ' + text); },
    onGameEnded: function () { showMessage('Thanks for playing Dressup Studio. Reload the page to play again.'); },
    version: VERSION
  };
  if (startScene) window.Module.arguments = ['--scene', startScene];
  var script = document.createElement('script');
  script.src = 'dressup.js';
  script.onerror = function () { showMessage('The game could not be loaded. Check the connection and reload.'); };
  whenOnlyTab(function () { document.body.appendChild(script); });
})();
