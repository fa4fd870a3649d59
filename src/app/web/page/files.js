// The game's files in groups (src/app/web/file_groups.json says which; the build packs each
// group into one file): the first screen's group comes with the program, before the start;
// the others follow one at a time in the background from the first frame on, while the
// player is on the menu. A scene whose group is not in yet moves it to the front of the line,
// and the game waits for it. Each group is kept in the build's cache as it arrives, so the
// service worker has it for the next visit without a second download.
(function () {
  'use strict';
  var GROUPS = '@GROUPS@';   // [{name, pack, bytes, scenes, files, onRequest, decoded}] in fetching order
  var VERSION = '@VERSION@';
  var CACHE = 'dressup-' + VERSION;
  var RETRY_MS = 3000;

  var installed = {};        // group name: true once its files are in the game's file system
  var line = [];             // groups still to fetch, first first
  var running = false;
  var fileSystem = null;     // the game's FS, once it runs
  var unpacked = {};         // group name: its files, arrived before the game's FS was there
  var progress = {};         // group name: bytes received so far

  function group(name) {
    for (var i = 0; i < GROUPS.length; i++) if (GROUPS[i].name === name) return GROUPS[i];
    return null;
  }

  // A file pattern of the table: a file, a folder (everything under it) or a name with *.
  function matches(pattern, path) {
    if (pattern.indexOf('*') >= 0) {
      var rule = new RegExp('^' + pattern.split('*').map(function (part) {
        return part.replace(/[.+?^${}()|[\]\\]/g, '\\$&');
      }).join('[^/]*') + '$');
      return rule.test(path);
    }
    return path === pattern || path.indexOf(pattern + '/') === 0;
  }

  // Reads an answer's body, telling `count` the bytes as they arrive.
  function read(response, count) {
    if (!response.body || !response.body.getReader) {
      return response.arrayBuffer().then(function (b) { count(b.byteLength); return b; });
    }
    var reader = response.body.getReader();
    var parts = [], received = 0;
    function pump() {
      return reader.read().then(function (step) {
        if (step.done) {
          var whole = new Uint8Array(received), at = 0;
          parts.forEach(function (p) { whole.set(p, at); at += p.length; });
          return whole.buffer;
        }
        parts.push(step.value);
        received += step.value.length;
        count(received);
        return pump();
      });
    }
    return pump();
  }

  function ask(url) {
    return fetch(url).then(function (response) {
      if (!response.ok) throw new Error(url + ': ' + response.status + ' ' + response.statusText);
      return response;
    });
  }

  // Reads one file, telling `count` the bytes as they arrive.
  function download(url, count) {
    return ask(url).then(function (response) { return read(response, count); });
  }

  // What was downloaded goes into the build's cache, where the service worker looks first.
  function keep(url, bytes, type) {
    if (typeof caches === 'undefined') return;
    caches.open(CACHE).then(function (cache) {
      return cache.put(url, new Response(bytes, { headers: { 'Content-Type': type } }));
    }).catch(function (err) { console.warn('Not kept for offline play: ' + url + ' (' + err + ')'); });
  }

  // A pack: one line of JSON naming each file and its size, then the files one after another.
  function unpack(bytes) {
    var all = new Uint8Array(bytes);
    var end = all.indexOf(10);
    var index = JSON.parse(new TextDecoder().decode(all.subarray(0, end)));
    var at = end + 1;
    return index.map(function (entry) {
      var data = all.subarray(at, at + entry[1]);
      at += entry[1];
      return { path: entry[0], data: data };
    });
  }

  function write(fs, files) {
    files.forEach(function (f) {
      fs.mkdirTree(f.path.substring(0, f.path.lastIndexOf('/')));
      fs.writeFile(f.path, f.data);
    });
  }

  function arrived(name, files) {
    if (fileSystem) {
      write(fileSystem, files);
      installed[name] = true;
      // Typefaces: the game draws its labels again with their letters.
      var fonts = files.some(function (f) { return /\.ttf$/.test(f.path); });
      if (fonts && window.Module && Module._dressup_fonts_arrived) Module._dressup_fonts_arrived();
      if (window.dressupFiles.onArrived) window.dressupFiles.onArrived(name);
    } else {
      unpacked[name] = files;
    }
  }

  function fetchGroup(name) {
    var g = group(name);
    return download(g.pack, function (n) { progress[name] = n; }).then(function (bytes) {
      keep(g.pack, bytes, 'application/octet-stream');
      arrived(name, unpack(bytes));
    });
  }

  // The first screen's vector art, decoded by the browser as images while the program
  // compiles, so that the game has the browser's own (native) renderer draw them at the sizes
  // it wants (drawPicture) instead of its compiled rasteriser. Each is sized as the game sizes
  // a picture: its viewBox's width and height, placed in the box wanted as its
  // preserveAspectRatio says (stretched, or centred whole); any other placement is left to
  // the game's rasteriser.
  var pictures = {};         // file path: {image, width, height, stretch}, once decoded
  var drawing = null;        // the 2D context pictures are drawn and read back in
  var firstFiles = [];       // the first screen's files, until their pictures are decoded
  function decodePictures(files, patterns) {
    if (typeof Image === 'undefined' || typeof Blob === 'undefined' || !window.URL) return;
    files.forEach(function (f) {
      if (!/\.svg$/.test(f.path) || !patterns.some(function (p) { return matches(p, f.path); })) return;
      var text = new TextDecoder().decode(f.data);
      var root = /<svg\s[^>]*>/.exec(text);
      if (!root) return;
      var attribute = function (name) {
        var found = new RegExp('\\s' + name + '\\s*=\\s*(["\'])([^"\']*)\\1').exec(root[0]);
        return found ? found[2] : null;
      };
      var box = (attribute('viewBox') || '').split(/[\s,]+/).filter(Boolean).map(Number);
      var width = box.length === 4 ? box[2] : Number(attribute('width'));
      var height = box.length === 4 ? box[3] : Number(attribute('height'));
      if (!(width > 0 && height > 0)) return;
      var fit = (attribute('preserveAspectRatio') || 'xMidYMid').trim();
      var stretch = /none/.test(fit);
      if (!stretch && !/^xMidYMid(\s+meet)?$/.test(fit)) return;
      var head = root[0].replace(/\s(width|height|viewBox)\s*=\s*(["'])[^"']*\2/g, '')
        .replace(/^<svg/, '<svg width="' + width + '" height="' + height + '" viewBox="' +
                 (box.length === 4 ? box.join(' ') : '0 0 ' + width + ' ' + height) + '"');
      var image = new Image();
      image.src = URL.createObjectURL(new Blob([text.slice(0, root.index) + head + text.slice(root.index + root[0].length)],
                                               { type: 'image/svg+xml' }));
      image.decode().then(function () {
        pictures[f.path] = { image: image, width: width, height: height, stretch: stretch };
      }, function () { /* the game's rasteriser draws it */ });
    });
  }
  // The picture at `path` drawn at width x height: its pixels (R G B A, straight alpha), or
  // null when it is not decoded yet or cannot be drawn so.
  function drawPicture(path, width, height) {
    var p = pictures[path];
    if (!p) return null;
    var scale = Math.min(width / p.width, height / p.height);
    var w = p.stretch ? width : p.width * scale, h = p.stretch ? height : p.height * scale;
    try {
      if (!drawing) drawing = document.createElement('canvas').getContext('2d', { willReadFrequently: true });
      var canvas = drawing.canvas;
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
      } else {
        drawing.clearRect(0, 0, width, height);
      }
      drawing.drawImage(p.image, (width - w) / 2, (height - h) / 2, w, h);
      return drawing.getImageData(0, 0, width, height).data;
    } catch (e) {
      return null;
    }
  }

  // The groups in the line, one at a time; a failed one is tried again a little later.
  function next() {
    if (running) return;
    line = line.filter(function (name) { return !installed[name] && !unpacked[name]; });
    if (!line.length) return;
    running = true;
    var name = line[0];
    fetchGroup(name).then(function () {
      running = false;
      next();
    }, function (err) {
      console.warn('The game\'s files "' + name + '" did not come (' + err.message + '); trying again');
      running = false;
      setTimeout(next, RETRY_MS);
    });
  }

  window.dressupFiles = {
    groups: GROUPS,
    ask: ask,
    read: read,
    download: download,
    keep: keep,
    // Before the game starts: the first screen's files and those of `scene` (the one it
    // starts in, when another); `count(n)` hears the bytes received of them all.
    fetchStart: function (scene, count) {
      var first = GROUPS.filter(function (g, i) { return i === 0 || g.scenes.indexOf(scene) >= 0; });
      var received = first.map(function () { return 0; });
      return Promise.all(first.map(function (g, i) {
        return download(g.pack, function (n) {
          received[i] = n;
          count(received.reduce(function (a, b) { return a + b; }, 0));
        }).then(function (bytes) {
          keep(g.pack, bytes, 'application/octet-stream');
          unpacked[g.name] = unpack(bytes);
          if (i === 0) firstFiles = unpacked[g.name];
        });
      }));
    },
    // The bytes fetchStart brings for `scene`.
    startBytes: function (scene) {
      return GROUPS.reduce(function (sum, g, i) {
        return sum + (i === 0 || g.scenes.indexOf(scene) >= 0 ? g.bytes : 0);
      }, 0);
    },
    // The game's file system is there: what has come so far goes in, and later groups too.
    attach: function (fs) {
      fileSystem = fs;
      Object.keys(unpacked).forEach(function (name) {
        write(fs, unpacked[name]);
        installed[name] = true;
        delete unpacked[name];
      });
    },
    // The rest, in the background, in the table's order; a group fetched on request waits
    // to be asked for.
    fetchRest: function () {
      GROUPS.forEach(function (g) {
        if (!g.onRequest && !installed[g.name] && line.indexOf(g.name) < 0) line.push(g.name);
      });
      next();
    },
    // A group the game needs now (a typeface for letters it is about to draw): first in line.
    request: function (name) {
      if (installed[name] || unpacked[name] || !group(name)) return;
      line = [name].concat(line.filter(function (n) { return n !== name; }));
      next();
    },
    // Whether the scene's groups are in; if not, they go to the front of the line.
    sceneReady: function (scene) {
      var missing = GROUPS.filter(function (g) { return g.scenes.indexOf(scene) >= 0 && !installed[g.name]; });
      if (!missing.length) return true;
      var names = missing.map(function (g) { return g.name; });
      line = names.concat(line.filter(function (n) { return names.indexOf(n) < 0; }));
      next();
      return false;
    },
    // Whether a file of the game is not there yet but on its way (its group still to come).
    coming: function (path) {
      return GROUPS.some(function (g) {
        return !installed[g.name] && g.files.some(function (pattern) { return matches(pattern, path); });
      });
    },
    // The first screen's pictures, decoded for drawPicture. Called once the program has
    // downloaded: the decoding takes the page's thread, which feeds the program's compiler
    // while it downloads, and then overlaps the compiling that is left.
    decodeStartPictures: function () {
      decodePictures(firstFiles, GROUPS[0].decoded || []);
      firstFiles = [];
    },
    drawPicture: drawPicture,
    hasPicture: function (path) { return !!pictures[path]; },
    installed: function (name) { return !!installed[name]; },
    received: function (name) { return progress[name] || 0; },
    onArrived: null,
    version: VERSION
  };
})();
