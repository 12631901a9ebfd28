'use strict';
// The page round the game: it fetches the code and the art, draws the game's drawings on the canvas, and
// hands it the pointer, the keys, the network and the page's comings and goings. The game's own calls to the
// page are those of `Module.page` below; calls.js passes them on.

const tarselPage = (() => {
  const stage = {w: 960, h: 540};
  /// The art is baked at twice the stage's size, so a finer canvas would show no more.
  const finest = {w: 1920, h: 1080};
  const fields = 18;
  /// Decoded pictures are kept up to about this many bytes, the oldest given up first.
  const pictureBudget = 96 * 1024 * 1024;
  const params = new URLSearchParams(location.search);
  const verbose = params.has('verbose');
  /// With `?timings`, the page notes when each touch came, each drawing was made and shown, and each page of
  /// the game began, in the page's clock, for a benchmark to read as `tarselTimings`.
  const timings =
      params.has('timings') ? {touches: [], draws: [], turns: [], pages: [], needed: [], marks: {}} : null;
  const mark = name => timings && (timings.marks[name] = performance.now());
  if (timings) {
    window.tarselTimings = timings;
    performance.setResourceTimingBufferSize(5000);
  }

  const canvas = document.getElementById('stage');
  const context = canvas.getContext('2d', {alpha: false});
  const loading = document.getElementById('loading');
  const bar = loading.querySelector('.bar');

  let game = null;  // The emscripten module.
  let host = 0;     // The game's host, which every call takes.
  let index = null;
  let closed = false;
  let firstPictureUp = false;

  function fail(why) {
    console.error('tarsel: ' + why);
    note('Tarsel cannot go on: ' + why);
  }

  function note(words) {
    const box = document.getElementById('note');
    box.querySelector('p').textContent = words;
    box.hidden = false;
    loading.classList.add('done');
  }

  // Fetching, with the loading bar.

  const progress = {total: 0, done: 0};

  function showProgress() {
    const share = progress.total ? Math.min(1, progress.done / progress.total) : 0;
    bar.style.width = (share * 100).toFixed(1) + '%';
    loading.setAttribute('aria-valuenow', Math.round(share * 100));
  }

  function expect(bytes) {
    if (firstPictureUp) return;
    progress.total += bytes;
    showProgress();
  }

  /// The body of a response, counted on the loading bar as it comes.
  function counted(response) {
    if (!response.body || firstPictureUp) return response;
    const reader = response.body.getReader();
    const stream = new ReadableStream({
      async pull(controller) {
        const {done, value} = await reader.read();
        if (done) return controller.close();
        if (!firstPictureUp) {
          progress.done += value.byteLength;
          showProgress();
        }
        controller.enqueue(value);
      },
    });
    return new Response(stream, {headers: response.headers, status: response.status});
  }

  async function fetched(url, expected) {
    expect(expected || 0);
    const response = await fetch(url);
    if (!response.ok) throw new Error(url + ' is missing (' + response.status + ')');
    return counted(response);
  }

  function versioned(path, entry) {
    return path + '?v=' + entry[1];
  }

  // The timelines, which the game reads as files.

  const bundles = new Map();  // name -> a promise, or true once in place

  function bundleOf(folder) {
    return /^room\d+$/.test(folder) ? folder : 'shell';
  }

  function putBundle(name, text) {
    if (bundles.get(name) === true) return;
    const files = JSON.parse(text);
    for (const [file, timeline] of Object.entries(files)) {
      const path = '/art/' + file + '.json';
      game.FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
      game.FS.writeFile(path, timeline);
    }
    bundles.set(name, true);
  }

  function fetchBundle(name) {
    if (!bundles.has(name)) {
      const entry = index.bundles[name];
      bundles.set(name, fetched(versioned('art/' + name + '.json', entry), entry[0])
                            .then(response => response.text())
                            .then(text => game ? putBundle(name, text) : text));
    }
    return bundles.get(name);
  }

  /// The game needs a folder's timelines now: they are fetched at once if they have not come.
  function needArt(folder) {
    const name = bundleOf(folder);
    if (bundles.get(name) === true) return;
    if (timings) timings.needed.push({name, at: performance.now()});
    const request = new XMLHttpRequest();
    request.open('GET', versioned('art/' + name + '.json', index.bundles[name]), false);
    request.send();
    if (request.status !== 200) throw new Error('the art of ' + name + ' is missing');
    putBundle(name, request.responseText);
  }

  // The pictures: each file of them is fetched once, and a picture decoded from its slice.

  const packs = new Map();  // file -> promise of an ArrayBuffer
  const pictures = [];
  let decodedBytes = 0;
  let drawings = 0;

  function packName(file) {
    return file.replace(/^\/art\//, '').replace(/\.pictures$/, '');
  }

  function fetchPack(file) {
    if (!packs.has(file)) {
      const name = packName(file);
      const entry = index.packs[name];
      if (!entry) return Promise.reject(new Error(file + ' is not among the art'));
      packs.set(file, fetched(versioned('packs/' + name + '.pictures', entry), entry[0])
                          .then(response => response.arrayBuffer())
                          .then(bytes => {
                            if (bytes.byteLength !== entry[0]) throw new Error(file + ' came cut short');
                            return bytes;
                          }));
      packs.get(file).catch(error => {
        packs.delete(file);
        fail(error.message);
      });
    }
    return packs.get(file);
  }

  function decode(picture) {
    if (!picture.coming) {
      picture.coming = fetchPack(picture.file)
                           .then(bytes => createImageBitmap(new Blob(
                                     [new Uint8Array(bytes, picture.offset, picture.size)], {type: 'image/webp'})))
                           .then(bitmap => {
                             picture.bitmap = bitmap;
                             decodedBytes += bitmap.width * bitmap.height * 4;
                           })
                           .catch(error => {
                             picture.coming = null;
                             throw error;
                           });
    }
    return picture.coming;
  }

  /// Gives up the pictures seen longest ago, until what is kept fits the budget.
  function forget() {
    if (decodedBytes <= pictureBudget) return;
    const kept = pictures.filter(picture => picture && picture.bitmap && picture.seen < drawings);
    kept.sort((a, b) => a.seen - b.seen);
    for (const picture of kept) {
      if (decodedBytes <= pictureBudget) break;
      decodedBytes -= picture.bitmap.width * picture.bitmap.height * 4;
      picture.bitmap.close();
      picture.bitmap = null;
      picture.coming = null;
    }
  }

  // Drawing.

  const texts = [];
  let waiting = false;
  const waitingFor = new Set();  // The files of pictures that the drawing held back waits for, when timed.
  const halos = new Map();  // what a halo is of -> {canvas, x, y}

  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const width = Math.max(1, Math.min(finest.w, Math.round(canvas.clientWidth * ratio)));
    const height = Math.max(1, Math.min(finest.h, Math.round(canvas.clientHeight * ratio)));
    if (canvas.width === width && canvas.height === height) return;
    canvas.width = width;
    canvas.height = height;
    halos.clear();
    if (host) {
      game._tarsel_pictures_came(host);
      wake(0);
    }
  }

  function colourOf(packed) {
    return 'rgb(' + (packed >> 16 & 255) + ',' + (packed >> 8 & 255) + ',' + (packed & 255) + ')';
  }

  function fontOf(text, size) {
    return (text.italic ? 'italic ' : '') + (text.bold ? 'bold ' : '') + size + 'px Caladea';
  }

  /// Draws what a command shows, in the stage's units, on a context whose transform is set.
  function shape(target, c, at) {
    if (c[at] === 0) {
      const picture = pictures[c[at + 1]];
      target.drawImage(picture.bitmap, picture.x, picture.y, picture.w, picture.h);
    } else {
      const text = texts[c[at + 1]];
      target.font = fontOf(text, text.size);
      target.textAlign = ['left', 'center', 'right'][text.align];
      target.textBaseline = 'alphabetic';
      target.fillStyle = colourOf(text.colour);
      target.fillText(text.words, 0, 0);
    }
  }

  /// The box round what a command shows, in its own units.
  function boxOf(c, at) {
    if (c[at] === 0) {
      const picture = pictures[c[at + 1]];
      return {x: picture.x, y: picture.y, w: picture.w, h: picture.h};
    }
    const text = texts[c[at + 1]];
    context.font = fontOf(text, text.size);
    const width = context.measureText(text.words).width;
    const start = [0, 0.5, 1][text.align] * width;
    return {x: -start, y: -text.size, w: width, h: text.size * 1.4};
  }

  function transformOf(c, at, sx, sy) {
    return [sx * c[at + 2], sy * c[at + 3], sx * c[at + 4], sy * c[at + 5], sx * c[at + 6], sy * c[at + 7]];
  }

  function clipTo(c, at, sx, sy) {
    const [x, y, w, h] = [c[at + 9], c[at + 10], c[at + 11], c[at + 12]];
    if (x <= 0 && y <= 0 && x + w >= stage.w && y + h >= stage.h) return;
    const left = Math.ceil(x * sx - 1e-6), top = Math.ceil(y * sy - 1e-6);
    context.beginPath();
    context.rect(left, top, Math.floor((x + w) * sx + 1e-6) - left, Math.floor((y + h) * sy + 1e-6) - top);
    context.clip();
  }

  function drawCommand(c, at, sx, sy) {
    const alpha = Math.min(1, c[at + 8]);
    if (!(alpha > 0)) return;
    context.save();
    clipTo(c, at, sx, sy);
    context.setTransform(...transformOf(c, at, sx, sy));
    context.globalAlpha = alpha;
    shape(context, c, at);
    context.restore();
  }

  /// The glow round what a command shows, as the desktop draws it: its outline blurred twice by a box of
  /// whole pixels, made harder by the glow's strength, in the glow's colour.
  function drawHalo(c, at, sx, sy) {
    const alpha = Math.min(1, c[at + 8]) * Math.min(1, Math.max(0, c[at + 15]));
    if (!(alpha > 0)) return;
    const m = transformOf(c, at, sx, sy);
    const blur = c[at + 16] * sy;
    const radius = Math.max(1, Math.round(blur / 2));
    const reach = 2 * radius;
    const width = 2 * radius + 1;
    const sigma = Math.sqrt((width * width - 1) / 6);
    const strength = c[at + 17];
    const key = [c[at], c[at + 1], c[at] === 1 ? texts[c[at + 1]].words : '', ...m.map(v => v.toFixed(3)), c[at + 14],
                 blur, strength].join(',');
    let halo = halos.get(key);
    if (!halo) {
      const box = boxOf(c, at);
      const corners = [[box.x, box.y], [box.x + box.w, box.y], [box.x, box.y + box.h], [box.x + box.w, box.y + box.h]]
                          .map(([x, y]) => [m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]]);
      const left = Math.floor(Math.min(...corners.map(p => p[0]))) - reach;
      const top = Math.floor(Math.min(...corners.map(p => p[1]))) - reach;
      const right = Math.ceil(Math.max(...corners.map(p => p[0]))) + reach;
      const bottom = Math.ceil(Math.max(...corners.map(p => p[1]))) + reach;
      const surface = document.createElement('canvas');
      surface.width = Math.max(1, Math.min(right - left, 2 * finest.w));
      surface.height = Math.max(1, Math.min(bottom - top, 2 * finest.h));
      const pen = surface.getContext('2d');
      // Only the shadow lands on the surface; what casts it lies far to its left.
      const far = surface.width + 4 * reach + 16;
      pen.setTransform(m[0], m[1], m[2], m[3], m[4] - left - far, m[5] - top);
      pen.shadowColor = '#fff';
      pen.shadowBlur = 2 * sigma;
      pen.shadowOffsetX = far;
      pen.globalCompositeOperation = 'lighter';
      for (let left = strength; left > 0; left -= 1) {
        pen.globalAlpha = Math.min(1, left);
        shape(pen, c, at);
      }
      pen.setTransform(1, 0, 0, 1, 0, 0);
      pen.shadowColor = 'transparent';
      pen.globalAlpha = 1;
      pen.globalCompositeOperation = 'source-in';
      pen.fillStyle = colourOf(c[at + 14]);
      pen.fillRect(0, 0, surface.width, surface.height);
      halo = {canvas: surface, x: left, y: top};
      if (halos.size > 32) halos.delete(halos.keys().next().value);
      halos.set(key, halo);
    }
    context.save();
    clipTo(c, at, sx, sy);
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.globalAlpha = alpha;
    context.drawImage(halo.canvas, halo.x, halo.y);
    context.restore();
  }

  function sameGlow(c, a, b) {
    for (let field = 13; field < fields; ++field) {
      if (c[a * fields + field] !== c[b * fields + field]) return false;
    }
    return true;
  }

  /// Notes a drawing made, and when the frame that shows it has been painted: a drawing made in a frame's
  /// turn is painted at the end of that turn, and one made between frames in the next frame.
  function timeDrawing(started, shown) {
    const drawing = {at: performance.now(), shown};
    drawing.took = drawing.at - started;
    if (!shown) drawing.waitingFor = [...waitingFor];
    timings.draws.push(drawing);
    if (shown) {
      const painted = () => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => drawing.presented = performance.now();
        channel.port2.postMessage(0);
      };
      if (inFrame) painted(); else requestAnimationFrame(painted);
    }
    return shown;
  }

  /// Draws a drawing; false if some of its pictures are still on their way.
  function draw(commands, count) {
    return timings ? timeDrawing(performance.now(), drawOnce(commands, count)) : drawOnce(commands, count);
  }

  function drawOnce(commands, count) {
    const missing = [];
    waitingFor.clear();
    ++drawings;
    for (let command = 0; command < count; ++command) {
      const at = command * fields;
      if (commands[at] !== 0) continue;
      const picture = pictures[commands[at + 1]];
      picture.seen = drawings;
      if (!picture.bitmap) {
        missing.push(decode(picture));
        if (timings) waitingFor.add(packName(picture.file));
      }
    }
    if (missing.length) {
      if (!waiting) {
        waiting = true;
        Promise.all(missing).then(() => {
          waiting = false;
          game._tarsel_pictures_came(host);
          wake(0);
        }, () => {});
      }
      return false;
    }
    const c = commands.slice();  // The game's memory may move while this draws.
    const sx = canvas.width / stage.w, sy = canvas.height / stage.h;
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.globalAlpha = 1;
    context.imageSmoothingEnabled = true;
    context.imageSmoothingQuality = 'high';
    context.fillStyle = '#000';
    context.fillRect(0, 0, canvas.width, canvas.height);
    for (let first = 0; first < count;) {
      let end = first + 1;
      while (end < count && sameGlow(c, first, end)) ++end;
      if (c[first * fields + 13]) {
        for (let command = first; command < end; ++command) drawHalo(c, command * fields, sx, sy);
      }
      for (let command = first; command < end; ++command) drawCommand(c, command * fields, sx, sy);
      first = end;
    }
    forget();
    if (!firstPictureUp) {
      firstPictureUp = true;
      loading.classList.add('done');
      afterFirstPicture();
    }
    return true;
  }

  // Sound: Web Audio, started by the first touch and silent while the page is hidden.

  const sound = {
    context: null,
    buffers: new Map(),
    playing: new Set(),
    music: null,   // The loop that should play.
    source: null,  // The loop that plays.
    started: false,

    setUp() {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return console.warn('tarsel: this browser has no Web Audio; playing without sound');
      this.context = new Context();
    },

    async fetchAll() {
      if (!this.context) return;
      for (const [name, entry] of Object.entries(index.sounds)) {
        try {
          const bytes = await (await fetched(versioned('sounds/' + name + '.flac', entry))).arrayBuffer();
          this.buffers.set(name, await this.context.decodeAudioData(bytes));
          if (name === this.music) this.startMusic();
        } catch (error) {
          console.warn('tarsel: the sound ' + name + ' cannot be played: ' + error.message);
        }
      }
    },

    start() {
      if (!this.context || this.started) return;
      this.started = true;
      this.resume();
      this.startMusic();
    },

    resume() {
      if (this.started && document.visibilityState === 'visible') this.context.resume().catch(() => {});
    },

    suspend() {
      if (this.context) this.context.suspend().catch(() => {});
    },

    audible() {
      return this.context && this.started && document.visibilityState === 'visible';
    },

    play(name) {
      const buffer = this.buffers.get(name);
      if (!buffer || !this.audible()) return;
      const source = this.context.createBufferSource();
      source.buffer = buffer;
      source.connect(this.context.destination);
      source.onended = () => this.playing.delete(source);
      this.playing.add(source);
      source.start();
    },

    loop(name) {
      this.stopMusic();
      this.music = name;
      this.startMusic();
    },

    startMusic() {
      const buffer = this.buffers.get(this.music);
      if (!buffer || !this.started || this.source) return;
      this.source = this.context.createBufferSource();
      this.source.buffer = buffer;
      this.source.loop = true;
      this.source.connect(this.context.destination);
      this.source.start();
    },

    stopMusic() {
      if (this.source) this.source.stop();
      this.source = null;
      this.music = null;
    },

    stopAll() {
      for (const source of this.playing) source.stop();
      this.playing.clear();
      this.stopMusic();
    },
  };

  // Saved games, one entry of the browser's storage each. Answers are as page_calls.h says.

  function whyNot(error) {
    const full = error && (error.name === 'QuotaExceededError' || error.code === 22 ||
                           error.name === 'NS_ERROR_DOM_QUOTA_REACHED');
    return full ? "the browser's storage is full" : String(error && error.message || error);
  }

  const store = {
    get(key) {
      try {
        const text = localStorage.getItem(key);
        return text === null ? '-' : '+' + text;
      } catch (error) {
        return '!' + whyNot(error);
      }
    },
    set(key, text) {
      try {
        localStorage.setItem(key, text);
        return '-';
      } catch (error) {
        return '!' + whyNot(error);
      }
    },
    setAside(key) {
      try {
        const text = localStorage.getItem(key);
        if (text === null) return '-';
        let aside;
        do {
          aside = key + '.damaged-' + Math.random().toString(36).slice(2, 8);
        } while (localStorage.getItem(aside) !== null);
        localStorage.setItem(aside, text);
        localStorage.removeItem(key);
        return '+' + aside;
      } catch (error) {
        return '!' + whyNot(error);
      }
    },
  };

  // The page's comings and goings, and the network.

  let wakeLock = null;

  function keepAwake(awake) {
    if (awake && !wakeLock && navigator.wakeLock && document.visibilityState === 'visible') {
      wakeLock = navigator.wakeLock.request('screen').catch(() => null);
    } else if (!awake && wakeLock) {
      wakeLock.then(lock => lock && lock.release()).catch(() => {});
      wakeLock = null;
    }
  }

  function event(what) {
    if (!host || closed) return;
    game._tarsel_event(host, what);
    wake(0);
  }

  function listen() {
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden') {
        sound.suspend();
        event(1);
      } else {
        sound.resume();
        event(0);
      }
    });
    window.addEventListener('pagehide', () => event(1));
    window.addEventListener('pageshow', persisted => persisted.persisted && event(0));
    window.addEventListener('online', () => event(3));
    window.addEventListener('offline', () => event(3));
    window.addEventListener('resize', fit);
    window.addEventListener('keydown', key => {
      if (!key.repeat) event(2);
    });
    // The phone's back gesture is the back key: the page stays, one step of history ahead.
    history.pushState({tarsel: true}, '');
    window.addEventListener('popstate', () => {
      history.pushState({tarsel: true}, '');
      event(2);
    });

    const toStage = pointer => {
      const box = canvas.getBoundingClientRect();
      const x = (pointer.clientX - box.left) / box.width * stage.w;
      const y = (pointer.clientY - box.top) / box.height * stage.h;
      return [Math.min(stage.w - 0.5, Math.max(0, x)), Math.min(stage.h - 0.5, Math.max(0, y))];
    };
    const send = (what, pointer) => {
      if (!host || closed || !pointer.isPrimary) return;
      if (timings) timings.touches.push({what, at: pointer.timeStamp, handled: performance.now()});
      game._tarsel_pointer(host, what, ...toStage(pointer));
      wake(0);
    };
    canvas.addEventListener('pointerdown', pointer => {
      if (pointer.button !== 0) return;
      pointer.preventDefault();
      if (pointer.isPrimary) canvas.setPointerCapture(pointer.pointerId);
      sound.start();
      send(0, pointer);
    });
    canvas.addEventListener('pointermove', pointer => send(1, pointer));
    canvas.addEventListener('pointerup', pointer => send(2, pointer));
    canvas.addEventListener('pointercancel', pointer => send(2, pointer));
    for (const name of ['contextmenu', 'selectstart', 'dblclick', 'gesturestart', 'dragstart']) {
      document.addEventListener(name, happening => happening.preventDefault());
    }
    document.addEventListener('touchmove', touch => touch.preventDefault(), {passive: false});
    document.addEventListener('touchstart', touch => touch.touches.length > 1 && touch.preventDefault(),
                              {passive: false});
  }

  // The game's clock: it is called again when it asks to be.

  let timer = 0;
  let frame = 0;

  function wake(delay) {
    if (closed || !host) return;
    if (delay <= 8) {
      if (timer) clearTimeout(timer);
      timer = 0;
      if (!frame) frame = requestAnimationFrame(turn);
    } else if (!frame) {
      if (timer) clearTimeout(timer);
      timer = setTimeout(() => {
        timer = 0;
        wake(0);
      }, delay - 8);
    }
  }

  let inFrame = false;  // in a turn that a frame of the display called

  function turn(frameTime) {
    inFrame = frameTime !== undefined;
    frame = 0;
    if (closed) return;
    const now = performance.now();
    const delay = game._tarsel_turn(host, now);
    if (timings) timings.turns.push({at: now, delay, took: performance.now() - now});
    inFrame = false;
    if (delay >= 0) wake(delay);
  }

  // What the game asks of the page.

  const calls = {
    picture(id, file, offset, size, x, y, w, h) {
      pictures[id] = {file, offset, size, x, y, w, h, bitmap: null, coming: null, seen: 0};
    },
    text(index, words, size, colour, align, bold, italic) {
      texts[index] = {words, size, colour, align, bold, italic};
    },
    draw,
    hand(hand) {
      canvas.style.cursor = hand ? 'pointer' : 'default';
    },
    sound(what, name) {
      if (what === 0) sound.play(name);
      if (what === 1) sound.loop(name);
      if (what === 2) sound.stopAll();
    },
    keepAwake,
    quit() {
      closed = true;
      sound.stopAll();
      note('The game is closed, and your place in it is saved.');
    },
    open(link) {
      let url = null;
      try {
        url = new URL(link);
      } catch (error) {
      }
      if (!url || (url.protocol !== 'https:' && url.protocol !== 'http:')) {
        return console.warn('tarsel: this link is not opened: ' + link);
      }
      window.open(url.href, '_blank', 'noopener,noreferrer');
    },
    log(error, line) {
      (error ? console.error : console.log)(line);
    },
    roomChosen(number) {
      fetchRoom(number);
    },
    page(label) {
      canvas.dataset.page = label;
      if (timings) timings.pages.push({label, at: performance.now()});
    },
    needArt,
    store,
  };

  /// A room's art comes when its episode is chosen, under the loading animation.
  function fetchRoom(number) {
    const name = 'room' + number;
    fetchBundle(name).catch(error => fail(error.message));
    const files = Object.keys(index.packs).filter(pack => pack.startsWith(name + '/'));
    fetchInTurn(files);
    // Only the room in play is kept at hand; the browser's cache has the others.
    for (const file of packs.keys()) {
      if (/^\/art\/room\d+\//.test(file) && !file.startsWith('/art/' + name + '/')) packs.delete(file);
    }
  }

  /// Fetches files of pictures a few at a time, so that the first to be needed come first.
  function fetchInTurn(names) {
    const queue = names.map(name => '/art/' + name + '.pictures');
    const next = () => {
      const file = queue.shift();
      if (file) fetchPack(file).then(next, next);
    };
    for (let lane = 0; lane < 4; ++lane) next();
  }

  function afterFirstPicture() {
    const shell = Object.keys(index.packs).filter(pack => !/^room\d+\//.test(pack));
    fetchInTurn(shell);
    sound.fetchAll();
  }

  // Starting.

  let codeCame;
  const code = new Promise(resolve => codeCame = resolve);

  async function start() {
    fit();
    listen();
    sound.setUp();
    index = await (await fetch('art/index.json', {cache: 'no-cache'})).json();
    const faces = [['normal', 'normal'], ['bold', 'normal'], ['normal', 'italic'], ['bold', 'italic']];
    const fonts = Object.entries(index.fonts).map(([name, entry], face) => {
      expect(0);
      return fetched(versioned('fonts/' + name + '.ttf', entry), entry[0])
          .then(response => response.arrayBuffer())
          .then(bytes => {
            const [weight, style] = faces[['Caladea-Regular', 'Caladea-Bold', 'Caladea-Italic',
                                           'Caladea-BoldItalic'].indexOf(name)] || faces[face];
            const font = new FontFace('Caladea', bytes, {weight, style});
            document.fonts.add(font);
            return font.load();
          });
    });
    const shell = fetchBundle('shell');
    await code;
    const wasm = index.code['tarsel.wasm'];
    game = await Tarsel({
      page: calls,
      locateFile: file => file === 'tarsel.wasm' ? versioned(file, wasm) : file,
      instantiateWasm(imports, receive) {
        fetched(versioned('tarsel.wasm', wasm), wasm[0])
            .then(response => WebAssembly.instantiateStreaming(response, imports))
            .then(made => receive(made.instance, made.module), error => fail(error.message));
        return {};
      },
      print: line => console.log(line),
      printErr: line => console.error(line),
    });
    mark('code');
    const text = await shell;
    if (typeof text === 'string') putBundle('shell', text);
    await Promise.all(fonts);
    mark('fonts');
    const site = new URL('.', location.href).href;
    // `?random=V` makes every random draw return V, as the headless game's --random-value does, so that
    // touches that it wrote play the same game here.
    const draw = params.has('random') ? Number(params.get('random')) : -1;
    host = game.ccall('tarsel_start', 'number', ['string', 'number', 'number', 'number'],
                      [site, verbose ? 1 : 0, Math.floor(Math.random() * 4294967296), draw]);
    mark('started');
    if (host) wake(0);
  }

  window.addEventListener('unhandledrejection', rejection => fail(String(rejection.reason && rejection.reason.message ||
                                                                          rejection.reason)));
  start().catch(error => fail(error.message));

  return {codeCame: () => codeCame()};
})();
