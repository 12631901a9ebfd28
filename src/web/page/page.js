'use strict';
// The page round the game: it fetches the code and the art, has the drawer draw the game's drawings, and
// hands the game the pointer, the keys, the network and the page's comings and goings. The game's own calls to the
// page are those of `Module.page` below; calls.js passes them on.

// What the page and its drawer both use, and the drawer itself. The drawer may run in a worker, whose code is
// made from the text of these functions, so they use only their arguments, each other and the browser.

/// The nearest whole pixel, halves away from 0, as the desktop rounds.
function whole(value) {
  return Math.sign(value) * Math.round(Math.abs(value));
}

/// From a command's own units to the canvas's pixels. Its origin goes to a whole pixel, as on the desktop,
/// so that a picture baked at the size at which it is shown is copied pixel for pixel and never blurred.
function transformOf(c, at, sx, sy) {
  return [sx * c[at + 2], sy * c[at + 3], sx * c[at + 4], sy * c[at + 5], whole(sx * c[at + 6]),
          whole(sy * c[at + 7])];
}

function colourOf(packed) {
  return 'rgb(' + (packed >> 16 & 255) + ',' + (packed >> 8 & 255) + ',' + (packed & 255) + ')';
}

function fontOf(text, size) {
  return (text.italic ? 'italic ' : '') + (text.bold ? 'bold ' : '') + size + 'px Caladea';
}

/// How wide a text is drawn on this context, in its own units. The fonts are in before anything is drawn, so
/// a width once measured stands; measuring, and setting the font to measure in, costs on every drawing.
function widthsOn(context) {
  const widths = new Map();  // font and words -> width
  return text => {
    const font = fontOf(text, text.size);
    const key = font + '\n' + text.words;
    let width = widths.get(key);
    if (width === undefined) {
      context.font = font;
      width = context.measureText(text.words).width;
      if (widths.size >= 1024) widths.clear();
      widths.set(key, width);
    }
    return width;
  };
}

/// The box round what a command shows, in its own units: `pictures` and `texts` by the command's number.
function boxOf(c, at, pictures, texts, widthOf) {
  if (c[at] === 0) {
    const picture = pictures[c[at + 1]];
    return {x: picture.x, y: picture.y, w: picture.w, h: picture.h};
  }
  const text = texts[c[at + 1]];
  const width = widthOf(text);
  const start = [0, 0.5, 1][text.align] * width;
  return {x: -start, y: -text.size, w: width, h: text.size * 1.4};
}

/// A FLAC file's frames, each of which can be decoded apart: where its metadata ends, and where each frame
/// begins and ends. A frame begins with a sync code and a header whose CRC-8 holds and which counts the frames
/// from 0, so that the sync code's bytes found within a frame's samples are passed over. Null for a file that
/// is not FLAC, or whose blocks are not of one size.
function flacFrames(bytes) {
  if (String.fromCharCode(...bytes.subarray(0, 4)) !== 'fLaC') return null;
  let at = 4;
  for (let last = false; !last && at + 4 <= bytes.length;) {
    last = (bytes[at] & 0x80) !== 0;
    at += 4 + ((bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3]);
  }
  const crc8 = (from, to) => {
    let crc = 0;
    for (let k = from; k < to; ++k) {
      crc ^= bytes[k];
      for (let bit = 0; bit < 8; ++bit) crc = crc & 0x80 ? ((crc << 1) ^ 0x07) & 0xff : (crc << 1) & 0xff;
    }
    return crc;
  };
  /// The end of the header of a frame numbered `number` that begins at `from`, or 0 if none begins there.
  const header = (from, number) => {
    if (bytes[from] !== 0xff || bytes[from + 1] !== 0xf8 || from + 6 > bytes.length) return 0;
    // None of the codes that the format keeps back: a block size of 0, a rate of 15, a channel assignment
    // above 10, a sample size of 3 (the low four bits 6), or the reserved bit set.
    const [sizeCode, rateCode] = [bytes[from + 2] >> 4, bytes[from + 2] & 15];
    if (!sizeCode || rateCode === 15 || bytes[from + 3] >> 4 > 10 || (bytes[from + 3] & 0x0f) === 6 ||
        bytes[from + 3] & 1) return 0;
    // The frame's number, coded as UTF-8 codes a character.
    let k = from + 4;
    const lead = bytes[k++];
    const more = lead < 0x80 ? 0 : lead >= 0xc0 && lead < 0xfe ? Math.clz32(~(lead << 24)) - 1 : -1;
    if (more < 0) return 0;
    let coded = lead & (0x7f >> more);
    for (let extra = 0; extra < more; ++extra) coded = coded * 64 + (bytes[k++] & 0x3f);
    if (coded !== number) return 0;
    k += sizeCode === 6 ? 1 : sizeCode === 7 ? 2 : 0;
    k += rateCode === 12 ? 1 : rateCode === 13 || rateCode === 14 ? 2 : 0;
    return k < bytes.length && crc8(from, k) === bytes[k] ? k + 1 : 0;
  };
  const starts = [];
  for (let k = at; k < bytes.length - 1; ++k) {
    if (header(k, starts.length)) starts.push(k);
  }
  if (!starts.length || starts[0] !== at) return null;
  return {metadata: at, frames: starts.map((start, k) => [start, starts[k + 1] ?? bytes.length])};
}

/// The drawer keeps the canvas, the decoded pictures and the glows made of them, and draws the game's
/// drawings. It hears only messages from the page, each `{what, ...}`, and answers a question (one with an
/// `id`) with `{id, answer}` or `{id, error}`. It says `{first: true}` when it has drawn for the first time,
/// and, when the page's clock is given, `{drawn, at, carried, presented}` as it draws: the numbers of the
/// drawings that it drew, when, and when the next two frames began, the second after the one that took the
/// drawing to the display.
///
/// Drawings that come faster than it draws are drawn as one, the last: it draws again all that any of them
/// changed. So a drawer that falls behind the game catches up at once, and never draws what is past.
///
/// The page runs it in a worker where the browser can hand the canvas to one: drawing and decoding then keep
/// off the thread that runs the game and hears the touches. Else it runs on the page; `port` is the worker's
/// own scope, or what stands in for it there.
///
/// `slowdown`, for a benchmark: it then takes that many times as long over each drawing, as if its thread
/// were slowed as much. DevTools' slowdown of a phone's processor slows the page's thread alone.
function drawer(port, {stage, finest, fields, smallPixels, slowdown}) {
  let canvas = null;
  let context = null;
  let widthOf = null;
  let origin = null;          // the page's clock's origin, in the browser's, when drawings are timed
  const bitmaps = new Map();  // 'file:offset' -> that picture, decoded
  const files = new Map();    // name -> a file of pictures that the page has at hand, as a Blob
  const pictures = [];        // by id: {key, x, y, w, h, colour}, colour for a picture of one colour all over
  let texts = [];             // the drawing's, by number
  const halos = new Map();    // what a halo is of -> {surface, x, y}
  let drawnYet = false;
  let next = null;            // the drawing to draw, and the numbers of those that it stands for
  let drawSoon = false;       // whether a turn to draw it is due
  const undecodable = new Set();  // keys of pictures that could not be decoded: no drawing waits for them
  const painted = [];         // what waits for the drawing held back to be drawn
  // Decoding ahead takes the processor from a drawing on its way to the display: a picture asked for ahead of
  // need while drawings are due or not yet shown waits until they have been.
  let paints = 0;             // how many times it has drawn
  let shown = 0;              // and how many of those the display has shown
  const afterShown = [];      // [how many drawings must be shown, what then goes on]
  const longestRead = 2000;   // ms that a read of the canvas waits for it, at most
  const inWorker = typeof WorkerGlobalScope === 'function' && self instanceof WorkerGlobalScope;

  function surface(width, height) {
    if (typeof OffscreenCanvas === 'function') return new OffscreenCanvas(width, height);
    const made = document.createElement('canvas');
    made.width = width;
    made.height = height;
    return made;
  }

  // A surface that has been drawn on is quick to draw on again, but the first drawing on a new one waits for
  // the page's thread to be free: bands are laid together on one kept for them, up to the finest picture that
  // the stage shows, and copied off it. Kept while a room is played; the page lets it go when it rests.
  let laying = null;

  /// A picture of `smallPixels` or more may be baked as bands of rows, each a WebP image of its own, one after
  /// another from the top down: they are decoded side by side and laid together again.
  async function decodeBands(blob) {
    const bytes = new Uint8Array(await blob.arrayBuffer());
    const view = new DataView(bytes.buffer);
    const bands = [];
    for (let at = 0; at + 8 <= bytes.byteLength;) {
      const size = 8 + view.getUint32(at + 4, true) + (view.getUint32(at + 4, true) & 1);
      bands.push(bytes.subarray(at, at + size));
      at += size;
    }
    if (bands.length <= 1) return createImageBitmap(blob);
    const decoded = await Promise.all(bands.map(band => createImageBitmap(new Blob([band], {type: 'image/webp'}))));
    const [width, height] = [decoded[0].width, decoded.reduce((sum, band) => sum + band.height, 0)];
    const kept = width <= finest.w && height <= finest.h;
    if (kept && !laying) laying = surface(finest.w, finest.h);
    const laid = kept ? laying : surface(width, height);
    const pen = laid.getContext('2d');
    pen.clearRect(0, 0, width, height);
    let top = 0;
    for (const band of decoded) {
      pen.drawImage(band, 0, top);
      top += band.height;
      band.close();
    }
    if (kept) return createImageBitmap(laid, 0, 0, width, height);
    return laid.transferToImageBitmap ? laid.transferToImageBitmap() : createImageBitmap(laid);
  }

  /// Draws what a command shows, in the stage's units, on a context whose transform is set.
  function shape(target, c, at) {
    if (c[at] === 0) {
      const picture = pictures[c[at + 1]];
      if (picture.colour) {
        target.fillStyle = picture.colour;
        target.fillRect(picture.x, picture.y, picture.w, picture.h);
      } else if (bitmaps.has(picture.key)) {
        const bitmap = bitmaps.get(picture.key);
        // The bake stores a picture at the finest stage's pixels, and a soft one at half as many or fewer.
        // Enlarged, it is interpolated plainly, as on the desktop: finer filtering would cost much and show
        // nothing more.
        const enlarged = bitmap.width < 0.75 * picture.w * finest.w / stage.w;
        if (enlarged) target.imageSmoothingQuality = 'low';
        target.drawImage(bitmap, picture.x, picture.y, picture.w, picture.h);
        if (enlarged) target.imageSmoothingQuality = 'high';
      }
    } else {
      const text = texts[c[at + 1]];
      target.font = fontOf(text, text.size);
      target.textAlign = ['left', 'center', 'right'][text.align];
      target.textBaseline = 'alphabetic';
      target.fillStyle = colourOf(text.colour);
      target.fillText(text.words, 0, 0);
    }
  }

  function masked(c, at) {
    const [x, y, w, h] = [c[at + 9], c[at + 10], c[at + 11], c[at + 12]];
    return !(x <= 0 && y <= 0 && x + w >= stage.w && y + h >= stage.h);
  }

  /// Keeps what is drawn to the pixels whose centres lie in the command's mask, as on the desktop.
  function clipTo(c, at, sx, sy) {
    const [x, y, w, h] = [c[at + 9], c[at + 10], c[at + 11], c[at + 12]];
    const left = whole(x * sx), top = whole(y * sy);
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.beginPath();
    context.rect(left, top, whole((x + w) * sx) - left, whole((y + h) * sy) - top);
    context.clip();
  }

  /// Draws a command with its own transform and alpha, which the next command sets again. Only a mask needs
  /// the context's state saved and restored round it, which costs more than the drawing.
  function drawCommand(c, at, sx, sy) {
    const alpha = Math.min(1, c[at + 8]);
    if (!(alpha > 0)) return;
    const mask = masked(c, at);
    if (mask) {
      context.save();
      clipTo(c, at, sx, sy);
    }
    context.setTransform(...transformOf(c, at, sx, sy));
    context.globalAlpha = alpha;
    shape(context, c, at);
    if (mask) context.restore();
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
    // The origin lies on a whole pixel, so a halo that only moves is the same halo: it is made about the
    // origin and kept without it.
    const [originX, originY] = [m[4], m[5]];
    const key = [c[at], c[at + 1], c[at] === 1 ? texts[c[at + 1]].words : '', ...m.slice(0, 4).map(v => v.toFixed(3)),
                 c[at + 14], blur, strength].join(',');
    let halo = halos.get(key);
    if (!halo) {
      const box = boxOf(c, at, pictures, texts, widthOf);
      const corners = [[box.x, box.y], [box.x + box.w, box.y], [box.x, box.y + box.h], [box.x + box.w, box.y + box.h]]
                          .map(([x, y]) => [m[0] * x + m[2] * y, m[1] * x + m[3] * y]);
      const left = Math.floor(Math.min(...corners.map(p => p[0]))) - reach;
      const top = Math.floor(Math.min(...corners.map(p => p[1]))) - reach;
      const right = Math.ceil(Math.max(...corners.map(p => p[0]))) + reach;
      const bottom = Math.ceil(Math.max(...corners.map(p => p[1]))) + reach;
      const made = surface(Math.max(1, Math.min(right - left, 2 * finest.w)),
                           Math.max(1, Math.min(bottom - top, 2 * finest.h)));
      const pen = made.getContext('2d');
      // Only the shadow lands on the surface; what casts it lies far to its left.
      const far = made.width + 4 * reach + 16;
      pen.setTransform(m[0], m[1], m[2], m[3], -left - far, -top);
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
      pen.fillRect(0, 0, made.width, made.height);
      halo = {surface: made, x: left, y: top};
      if (halos.size > 32) halos.delete(halos.keys().next().value);
      halos.set(key, halo);
    }
    const mask = masked(c, at);
    if (mask) {
      context.save();
      clipTo(c, at, sx, sy);
    }
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.globalAlpha = alpha;
    context.drawImage(halo.surface, originX + halo.x, originY + halo.y);
    if (mask) context.restore();
  }

  function sameGlow(c, a, b) {
    for (let field = 13; field < fields; ++field) {
      if (c[a * fields + field] !== c[b * fields + field]) return false;
    }
    return true;
  }

  /// The page's clock, which a worker's own begins at another time.
  function now(time = performance.now()) {
    return performance.timeOrigin + time - origin;
  }

  const nextFrame = self.requestAnimationFrame ? self.requestAnimationFrame.bind(self) :
                                                 then => setTimeout(() => then(performance.now()), 16);

  function meets(region, reaches, command) {
    const [left, top, right, bottom] = reaches.subarray(4 * command, 4 * command + 4);
    return region.some(r => left < r[2] && r[0] < right && top < r[3] && r[1] < bottom);
  }

  /// Draws the commands `c` that show, within `region`, a few boxes of the canvas, or all of it if null:
  /// those that `visible` marks, whose `reaches` meet the region.
  function paint({numbers, c, count, texts: theirs, region, visible, reaches}) {
    const began = performance.now();
    texts = theirs;
    const sx = canvas.width / stage.w, sy = canvas.height / stage.h;
    const drawn = command => visible[command] && (!region || meets(region, reaches, command));
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.globalAlpha = 1;
    context.imageSmoothingEnabled = true;
    context.imageSmoothingQuality = 'high';
    context.fillStyle = '#000';
    context.save();
    if (region) {
      context.beginPath();
      for (const [left, top, right, bottom] of region) context.rect(left, top, right - left, bottom - top);
      context.clip();
    }
    context.fillRect(0, 0, canvas.width, canvas.height);
    for (let first = 0; first < count;) {
      let end = first + 1;
      while (end < count && sameGlow(c, first, end)) ++end;
      if (c[first * fields + 13]) {
        for (let command = first; command < end; ++command) {
          if (drawn(command)) drawHalo(c, command * fields, sx, sy);
        }
      }
      for (let command = first; command < end; ++command) {
        if (drawn(command)) drawCommand(c, command * fields, sx, sy);
      }
      first = end;
    }
    context.restore();
    if (slowdown > 1) {
      context.getImageData(0, 0, 1, 1);  // The drawing's cost includes putting it into pixels.
      const until = performance.now() + (slowdown - 1) * (performance.now() - began);
      while (performance.now() < until) {}
    }
    if (!drawnYet) {
      drawnYet = true;
      port.postMessage({first: true});
    }
    ++paints;
    const at = origin !== null ? now() : 0;
    nextFrame(carried => nextFrame(presented => {
      if (origin !== null) port.postMessage({drawn: numbers, at, carried: now(carried), presented: now(presented)});
      ++shown;
      while (afterShown.length && afterShown[0][0] <= shown) afterShown.shift()[1]();
    }));
  }

  /// Once the drawings drawn so far, and the one due if it is drawn at once, have reached the display.
  function shownSoFar() {
    const until = paints + (drawSoon && next && here(next) ? 1 : 0);
    return until <= shown ? null : new Promise(go => afterShown.push([until, go]));
  }

  /// Whether the pictures that a drawing shows are all here, or could not be decoded.
  function here({c, count, visible}) {
    for (let command = 0; command < count; ++command) {
      const at = command * fields;
      if (c[at] !== 0 || !visible[command]) continue;
      const {key, colour} = pictures[c[at + 1]];
      if (!colour && !bitmaps.has(key) && !undecodable.has(key)) return false;
    }
    return true;
  }

  /// Draws the drawing waiting to be drawn, if there is one and its pictures are here: a drawing whose
  /// pictures are being decoded is drawn as the last of them comes.
  function drawNext() {
    if (!next || !here(next)) return;
    const drawing = next;
    next = null;
    paint(drawing);
    for (const resolve of painted.splice(0)) resolve();
  }

  const heard = {
    /// Whether it can draw here, off the page: it has a canvas of its own, and fonts.
    can() {
      return typeof OffscreenCanvas === 'function' && typeof FontFace === 'function' && !!self.fonts &&
             !!new OffscreenCanvas(1, 1).getContext('2d');
    },
    canvas(message) {
      canvas = message.canvas;
      origin = message.origin;
      context = canvas.getContext('2d', {alpha: false});
      widthOf = widthsOn(surface(1, 1).getContext('2d'));
    },
    font({bytes, weight, style}) {
      const face = new FontFace('Caladea', bytes, {weight, style});
      self.fonts.add(face);
      return face.load();
    },
    size({width, height}) {
      canvas.width = width;
      canvas.height = height;
      halos.clear();
    },
    picture({number, key, x, y, w, h, colour}) {
      pictures[number] = {key, x, y, w, h, colour};
    },
    file({name, blob}) {
      files.set(name, blob);
    },
    letGo({name}) {
      files.delete(name);
    },
    /// Decodes a picture from where its bytes lie in a file at hand.
    async decode({key, file, at, size, banded, ahead}) {
      if (ahead) await shownSoFar();
      if (!files.has(file)) throw new Error(file + ' is not at hand');
      const blob = files.get(file).slice(at, at + size, 'image/webp');
      const bitmap = banded ? await decodeBands(blob) : await createImageBitmap(blob);
      bitmaps.set(key, bitmap);
      undecodable.delete(key);
      drawNext();
      return [bitmap.width, bitmap.height];
    },
    /// A picture that the page could not have decoded is left out of the drawing that waits for it.
    undecodable({key}) {
      undecodable.add(key);
      drawNext();
    },
    drop({key}) {
      const bitmap = bitmaps.get(key);
      if (bitmap) bitmap.close();
      bitmaps.delete(key);
    },
    /// A drawing waits until the messages that came before its turn have been heard, for those that came with
    /// it may be drawings too, and until its pictures have come. One that comes while another waits stands for
    /// both, and draws again what either changed on the canvas.
    draw(drawing) {
      if (next) {
        drawing.region = next.region && drawing.region && [...next.region, ...drawing.region];
        drawing.numbers = [...next.numbers, drawing.number];
      } else {
        drawing.numbers = [drawing.number];
      }
      next = drawing;
      // On the page, a drawing is drawn as it is made, in the turn of the frame that shows it.
      if (!inWorker) return drawNext();
      if (!drawSoon) {
        drawSoon = true;
        setTimeout(() => {
          drawSoon = false;
          drawNext();
        }, 0);
      }
    },
    /// The canvas's pixels, once the drawings sent before have been drawn, or as they are if one still waits
    /// for its pictures after two seconds.
    pixels({x, y, w, h}) {
      const read = () => context.getImageData(x, y, w, h).data;
      if (!next) return read();
      return new Promise(resolve => {
        painted.push(resolve);
        setTimeout(resolve, longestRead);
      }).then(read);
    },
    /// Lets go of the surface on which bands are laid, 8 MB, until bands come again. They are laid on it and
    /// copied off it in one turn, so none is ever left half laid.
    rest() {
      if (!laying) return;
      laying.width = laying.height = 1;
      laying = null;
    },
    haloBytes() {
      return [...halos.values()].reduce((sum, {surface}) => sum + surface.width * surface.height * 4, 0);
    },
  };

  // The page's messages are heard in order, but for decodes, which run side by side and are answered as they
  // end. One whose answer is on its way (a font loading, a read of the canvas) holds back the rest until then.
  const waiting = [];
  let held = false;

  /// Answers a question when its work is done; a message that is not one says only that its work failed.
  function answer(id, work) {
    Promise.resolve(work).then(
        answer => id && port.postMessage({id, answer}, answer && answer.buffer ? [answer.buffer] : []),
        error => port.postMessage({id, error: String(error && error.message || error)}));
  }

  function hear(message) {
    try {
      return heard[message.what](message);
    } catch (error) {
      return Promise.reject(error);
    }
  }

  function hearWaiting() {
    while (waiting.length && !held) {
      const message = waiting.shift();
      // What changes the canvas or the pictures, or reads them, comes after the drawing sent before it.
      if (message.what !== 'draw' && message.what !== 'picture') drawNext();
      const work = hear(message);
      answer(message.id, work);
      if (work instanceof Promise) {
        held = true;
        work.catch(() => {}).then(() => {
          held = false;
          hearWaiting();
        });
      }
    }
  }

  port.onmessage = ({data: message}) => {
    // What a drawing held back waits for is heard at once: a read of the canvas holds back what follows it.
    if (['decode', 'undecodable', 'file', 'letGo'].includes(message.what)) return answer(message.id, hear(message));
    waiting.push(message);
    hearWaiting();
  };
}

const tarselPage = (() => {
  const stage = {w: 960, h: 540};
  /// The art is baked at twice the stage's size, so a finer canvas would show no more.
  const finest = {w: 1920, h: 1080};
  const fields = 18;
  /// Decoded pictures are kept up to about this many bytes, the oldest given up first.
  const pictureBudget = 64 * 1024 * 1024;
  const foreseenBudget = pictureBudget / 2;  // what a press may have decoded of what its clips show next
  /// A picture of fewer pixels is small: a change within a view, or a spot, not a backdrop. The bake keeps
  /// such a picture whole; it may cut a larger one into bands.
  const smallPixels = 512 * 1024;
  const params = new URLSearchParams(location.search);
  const verbose = params.has('verbose');
  /// With `?timings`, the page notes when each touch came, each drawing was made and shown, each page of the
  /// game began and each picture was decoded (by the number of the plan that asked for it), in the page's
  /// clock, for a benchmark to read as `tarselTimings`.
  const timings = params.has('timings') ?
      {touches: [], draws: [], turns: [], pages: [], needed: [], decoded: [], foreseen: [], plans: 0, marks: {}} : null;
  const mark = name => timings && (timings.marks[name] = performance.now());
  if (timings) {
    // The browser's own account of each lift of a touch that took 16 ms or more: from the lift to the frame
    // shown after the page has answered it.
    timings.lifts = [];
    if (PerformanceObserver.supportedEntryTypes?.includes('event')) {
      new PerformanceObserver(list => {
        for (const entry of list.getEntries()) {
          if (entry.name === 'pointerup') timings.lifts.push({at: entry.startTime, took: entry.duration});
        }
      }).observe({type: 'event', durationThreshold: 16, buffered: true});
    }
    window.tarselTimings = timings;
    performance.setResourceTimingBufferSize(5000);
  }

  const canvas = document.getElementById('stage');
  let size = {width: canvas.width, height: canvas.height};  // the canvas's, which the drawer may hold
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
  const timelines = new Set();  // the names of the timelines in place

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
      timelines.add(file);
    }
    bundles.set(name, true);
    readSoon();
  }

  // The game reads a timeline as it first shows it, which on a slow phone holds up the tap that shows it by
  // tens of milliseconds. While the page is idle, with no animation under way, the game reads ahead those of
  // the files that the plan decodes ahead, in the plan's order, one at a time.
  const readAhead = new Set();  // the timelines that the game has been asked to read ahead
  let readingSoon = false;
  const whenFree = self.requestIdleCallback ? self.requestIdleCallback.bind(self) : then => setTimeout(then, 50);

  function readSoon() {
    if (readingSoon || !host) return;
    readingSoon = true;
    whenFree(() => {
      readingSoon = false;
      if (closed) return;
      // An animation's next frame comes first.
      if (frame) return readSoon();
      const name = planned.map(file => file.name).find(name => timelines.has(name) && !readAhead.has(name));
      if (!name) return;
      readAhead.add(name);
      game.ccall('tarsel_read_ahead', null, ['number', 'string'], [host, name]);
      readSoon();
    });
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

  // The pictures: each file of them is fetched once, and a picture decoded from its slice. A picture that
  // several files hold (the index names the first) is decoded once. Files are fetched in the order in which
  // the game will need them, a few at a time, and one that a drawing waits for at once. The pictures that
  // the next views need are decoded ahead, as far as the budget goes.

  const packs = new Map();   // name of a file of pictures -> promise of it, as a Blob
  const came = new Set();    // the names of those, and of the joined files, that have come and are at hand
  const slices = new Map();  // 'name:offset' -> a picture of a file, decoded or not
  const pictures = [];       // the game's pictures, by id: each a slice and where it is drawn
  const decoded = new Set(); // the slices that the drawer holds decoded
  let decodedBytes = 0;
  let comingBytes = 0;        // what the pictures being decoded will hold, by the index, which the budget counts
  let drawings = 0;

  function packName(file) {
    return file.replace(/^\/art\//, '').replace(/\.pictures$/, '');
  }

  const joined = new Map();  // name of a file that joins several packs or pictures -> promise of it, as a Blob

  /// Fetches a file of pictures whole, as a Blob.
  function fetchWhole(url, size, name) {
    return fetched(url, size).then(response => response.blob()).then(bytes => {
      if (bytes.size !== size) throw new Error(name + ' came cut short');
      return bytes;
    });
  }

  function fetchJoined(file) {
    if (!joined.has(file)) {
      const entry = index.joined[file];
      joined.set(file, fetchWhole(versioned('joined/' + file + '.pictures', entry), entry[0], file).then(blob => {
        inHand('joined:' + file, blob);
        return blob;
      }));
      joined.get(file).catch(error => {
        joined.delete(file);
        fail(error.message);
      });
    }
    return joined.get(file);
  }

  function fetchPack(name) {
    if (packs.has(name)) return packs.get(name);
    const entry = index.packs[name];
    if (!entry) return Promise.reject(new Error(name + ' is not among the art'));
    let pack;
    if (entry[3]) {
      const [file, at] = entry[3];
      pack = fetchJoined(file).then(all => all.slice(at, at + entry[0]));
    } else {
      pack = fetchWhole(versioned('packs/' + name + '.pictures', entry), entry[0], name);
      pack.catch(error => {
        packs.delete(name);
        fail(error.message);
      });
    }
    packs.set(name, pack);
    // A room left lets go of its files before they may have come.
    pack.then(blob => packs.get(name) === pack && inHand(name, blob), () => {});
    return pack;
  }

  /// A file that has come is at hand in the drawer, which decodes its pictures: it goes there once, as it
  /// comes, for a message that carries a file reaches the drawer only once the page's turn is over, and holds
  /// back those sent after it. A request to decode names the file, and reaches the drawer at once.
  function inHand(name, blob) {
    came.add(name);
    tell({what: 'file', name, blob});
  }

  function letGo(name) {
    if (came.delete(name)) tell({what: 'letGo', name});
  }

  const queue = [];  // names of files to fetch ahead, the first needed first
  let fetching = 0;
  let idle = [];     // what waits for the queue to empty

  /// Resolves when nothing is being fetched ahead or waits to be.
  function whenIdle() {
    return !fetching && !queue.length ? Promise.resolve() : new Promise(resolve => idle.push(resolve));
  }

  /// Fetches these files ahead of need, before those already waiting if `first`.
  function fetchAhead(names, first) {
    const fresh = names.filter(name => !packs.has(name) && index.packs[name]);
    for (const name of fresh) {
      const at = queue.indexOf(name);
      if (at >= 0) queue.splice(at, 1);
    }
    queue.splice(first ? 0 : queue.length, 0, ...fresh);
    fetchNext();
  }

  function fetchNext() {
    while (fetching < 2 && queue.length) {
      const name = queue.shift();
      if (packs.has(name)) continue;
      ++fetching;
      fetchPack(name).catch(() => {}).then(() => {
        --fetching;
        fetchNext();
        decodeNext();
        if (!fetching && !queue.length) for (const resolve of idle.splice(0)) resolve();
      });
    }
  }

  /// The slice of a file at an offset, or of the file listed first that holds the same picture.
  function sliceOf(name, offset, size) {
    const key = name + ':' + offset;
    let slice = slices.get(key);
    if (slice) return slice;
    const listed = (index.packs[name] && index.packs[name][2] || []).find(entry => entry[0] === offset);
    if (listed && listed[5]) {
      const [first, at] = listed[5].split(':');
      slice = sliceOf(first, Number(at), size);
    } else {
      slice = {name, offset, size, listed: listed && listed.slice(2, 4), bytes: listed ? listed[2] * listed[3] * 4 : 0,
               ready: false, coming: null, seen: 0, rank: Infinity, spot: index.spots[key]};
      // A picture of one colour all over is filled with it: there is nothing to decode, or to keep.
      const colour = index.even[key];
      if (colour) {
        Object.assign(slice, {bytes: 0, ready: true, colour: `rgba(${colour.slice(0, 3)},${colour[3] / 255})`});
      }
    }
    slices.set(key, slice);
    return slice;
  }

  function keyOf(slice) {
    return slice.name + ':' + slice.offset;
  }

  /// Where the picture's bytes are, at once if their file is at hand, else a promise of it: in the file of its
  /// room's spots if it is one and its own file has not come, or in whichever of the two comes first if both
  /// are on their way. A file let go of while it came is at hand again.
  function whereOf(slice) {
    const from = (name, at, coming) => came.has(name) ? {file: name, at} : coming.then(blob => {
      if (!came.has(name)) inHand(name, blob);
      return {file: name, at};
    });
    if (slice.spot && !came.has(slice.name) && (came.has('joined:' + slice.spot[0]) || !packs.has(slice.name))) {
      const [file, at] = slice.spot;
      return from('joined:' + file, at, came.has('joined:' + file) ? null : fetchJoined(file));
    }
    if (slice.spot && !came.has(slice.name)) {
      // Both are on their way: the first to come.
      const [file, at] = slice.spot;
      return Promise.race([from('joined:' + file, at, fetchJoined(file)),
                           from(slice.name, slice.offset, fetchPack(slice.name))]);
    }
    return from(slice.name, slice.offset, came.has(slice.name) ? null : fetchPack(slice.name));
  }

  /// Decodes a picture, if it is not being decoded: `ahead` of need, it waits for the drawings on their way
  /// to the display.
  function decode(slice, ahead = false) {
    if (!slice.coming && timings) {
      const asked = {picture: keyOf(slice), plan: timings.plans, at: performance.now()};
      timings.decoded.push(asked);
      // When the bytes were in hand, and when the drawer had decoded them.
      slice.timed = asked;
    }
    if (!slice.coming) {
      const coming = slice.bytes;
      comingBytes += coming;
      // The bake cuts only a picture of `smallPixels` or more into bands; the index lists what it baked.
      const banded = !slice.listed || slice.listed[0] * slice.listed[1] >= smallPixels;
      const send = where => {
        if (slice.timed) slice.timed.bytes = performance.now();
        return ask({what: 'decode', key: keyOf(slice), ...where, size: slice.size, banded, ahead});
      };
      // A picture whose file is in hand is asked for at once, not after the game's turn.
      const where = whereOf(slice);
      slice.coming = (where instanceof Promise ? where.then(send) : send(where))
                         .finally(() => comingBytes -= coming)
                         .then(([width, height]) => {
                           // What the index says of a picture's size plans what is decoded ahead.
                           const [listedWidth, listedHeight] = slice.listed || [width, height];
                           if (width !== listedWidth || height !== listedHeight) {
                             console.error('tarsel: the index gives ' + keyOf(slice) + ' as ' + listedWidth +
                                           ' x ' + listedHeight + ', but it is ' + width + ' x ' + height);
                           }
                           if (slice.timed) slice.timed.came = performance.now();
                           slice.ready = true;
                           slice.bytes = width * height * 4;
                           decodedBytes += slice.bytes;
                           decoded.add(slice);
                           giveUpLeft();
                         })
                         .catch(error => {
                           slice.coming = null;
                           // A drawing that waits for it in the drawer is drawn without it.
                           console.error('tarsel: ' + keyOf(slice) + ' cannot be decoded: ' + error.message);
                           tell({what: 'undecodable', key: keyOf(slice)});
                           throw error;
                         });
    }
    return slice.coming;
  }

  function drop(slice) {
    decodedBytes -= slice.bytes;
    tell({what: 'drop', key: keyOf(slice)});
    slice.ready = false;
    decoded.delete(slice);
    slice.coming = null;
  }

  /// Gives up pictures until what is kept, with what is being decoded, fits the budget with `room` to spare:
  /// several are decoded at once, and each counts from when it is asked for. First those that no plan
  /// wants, seen longest ago, then those that the plan wants least, but none that it wants before `rank`.
  /// The drawing on show keeps its own.
  function forget(room = 0, rank = -1) {
    const fits = () => decodedBytes + comingBytes + room <= pictureBudget;
    if (fits()) return true;
    const kept = [...decoded].filter(slice => slice.seen < drawings && slice.rank > rank);
    kept.sort((a, b) => (a.rank === b.rank ? a.seen - b.seen : b.rank - a.rank));
    for (const slice of kept) {
      if (fits()) break;
      drop(slice);
    }
    return fits();
  }

  let room = 0;         // the room in play, or being loaded, or the last one played
  let roomLeft = false;  // whether that room's episode has gone to its end page or the shell's since
  let gamePage = '';    // the game's page on show
  let view = '';        // the files of pictures that the drawing on show draws from
  const onShow = new Set();        // the names of those files
  const slicesOnShow = new Set();  // and the pictures of them that it draws
  // Those pictures by where in which file the game drew them from. A picture that several files hold is
  // one slice, of the file that the index lists first: it is drawn from the others too.
  const keysOnShow = new Set();
  /// The files that a room's view draws from, besides the room's own.
  const roomParts = ['episode/document', 'game/game', 'game/inventory', 'game/back', 'game/count',
                     'game/hint_button'];

  /// Where the room stands: 'play' in its game frame, or on the page with Play; 'coming' from when it is
  /// chosen until then; 'ending' on its end page, whose buttons lead to the page with Play and to the shell;
  /// 'left' on the shell's pages after, until it is chosen again. Its close-ups are then several pages away.
  function roomStands() {
    if (!room) return '';
    if (['main', 'playpage'].includes(gamePage)) return 'play';
    if (gamePage === 'finalpages') return 'ending';
    return roomLeft ? 'left' : 'coming';
  }

  /// Whether the drawing on show draws a picture of a file, by its entry in the index.
  const drawn = (name, entry) => keysOnShow.has(name + ':' + entry[0]);

  /// Whether a file of pictures is one of the room in play's own besides its view, title page and end page:
  /// a close-up, or a part of one.
  const ofTheRoom = name => room && name.startsWith(`room${room}/`) && !/\/(room|title|ending)$/.test(name);

  /// Whether the drawing on show draws only the spot that a close-up of the room shows in its view.
  function onlySpots(name) {
    const prefix = 'room' + room + '/';
    return room && name.startsWith(prefix) && name !== prefix + 'room' && index.packs[name] &&
           index.packs[name][2].every(entry => entry[4] === 1 || !drawn(name, entry));
  }

  /// What to decode ahead of the view on show: what it draws; then the small pictures of the rest of its own,
  /// for a change within a view is most often a small picture, but not of the close-ups of which it shows
  /// only their spots, nor of the pages beneath while a room is coming; then the room's title page, with the
  /// episode's cover and buttons, while it is coming or ending, and what the room's view draws when the
  /// episode is new, while it is coming or on the page with Play (its end page leads there first); or else the
  /// small pictures of the room's view, for it is where a close-up goes back to; the
  /// room's view as it first shows, with the spots that its close-ups show in it; the rest of the view's own
  /// pictures, and of the room's view; then each close-up as it opens; then their small pictures, and then
  /// the rest. A room ending or left plans none of its close-ups, and gives up what it keeps of them. The page
  /// of episodes plans the loading page as it first shows.
  function planFor(shown) {
    const prefix = 'room' + room + '/';
    const stands = roomStands();
    const coming = stands === 'coming' || stands === 'ending';
    const small = entry => entry[2] * entry[3] < smallPixels;
    // A room's view shows a spot of each close-up; all the rest of the close-ups would not fit. While a room
    // is coming, only the page on show moves; those that it covers are being left.
    const ownPage = name => name === 'shell/' + gamePage || name === prefix + gamePage;
    const own = shown.filter(name => coming ? ownPage(name) : !onlySpots(name));
    const files = shown.map(name => ({name, pick: entry => drawn(name, entry)}));
    files.push(...own.map(name => ({name, pick: small})));
    if (coming) {
      files.push({name: prefix + 'title'}, {name: 'episode/cover'}, {name: 'episode/document'});
      if (stands === 'coming') files.push(...firstView(room));
    }
    if (stands === 'play' || stands === 'coming') {
      const view = [prefix + 'room', ...roomParts];
      if (gamePage === 'playpage') files.push(...firstView(room));
      // Back from a close-up, the view most often shows a state that it did not show at first.
      if (stands === 'play') files.push(...view.map(name => ({name, pick: small})));
      const others = Object.keys(index.packs).filter(ofTheRoom);
      others.sort((a, b) => index.packs[a][0] - index.packs[b][0]);  // as fetchRoom fetches them
      files.push(...[...view, ...others].map(name => ({name, pick: entry => entry[4] & 1})));
      files.push(...[...own, ...view].map(name => ({name})));
      files.push(...others.map(name => ({name, pick: entry => entry[4] & 2})));
      files.push(...others.map(name => ({name, pick: small})));
      files.push(...others.map(name => ({name})));
    }
    // The page of episodes leads to the loading page, which shows as an episode is chosen.
    if (gamePage === 'select') files.push({name: 'shell/loading', pick: entry => entry[4]});
    files.push(...shown.map(name => ({name})));
    planned = files;
    foreseen = false;
    openOnShow = shown.filter(name => ofTheRoom(name) && isOpen(name));
    planAhead(files);
    giveUpLeft();
    readSoon();
  }

  /// Whether the drawing on show has a close-up of the room open: a spot is small, and a close-up draws a
  /// large picture.
  function isOpen(name) {
    return index.packs[name][2].some(entry => entry[2] * entry[3] >= smallPixels && drawn(name, entry));
  }

  let planned = [];         // what planFor last planned to decode ahead
  let foreseen = false;     // whether a press has put a close-up before that
  let presses = 0;          // how many presses have done so
  let openOnShow = [];      // the close-ups open in the drawing on show
  const opened = new Map();  // name of a close-up's file -> the pictures of the last drawing that showed it open

  /// Notes the pictures of the drawing on show as those of the close-ups open in it: one opened again most
  /// often shows what it showed as it was left.
  function noteOpened() {
    for (const name of openOnShow) opened.set(name, new Set(slicesOnShow));
  }

  /// A press on a close-up's spot in the room's view most often opens it as the finger lifts, and so does a
  /// press on an inner close-up's in a close-up; a press within a close-up most often shows the next state
  /// of what it touches. The game says which library symbols the finger is within, or may show there; which
  /// a tap there brings up elsewhere, where its code can tell, such as the item window's page for an item or
  /// a close-up that a beam in the dark finds; and which pictures the clips under it show on their other
  /// frames, the likeliest first. Those that are not at hand are decoded from the press, while the finger is
  /// down, before all else: first the pictures of what the tap brings up, and of the first of the room's
  /// close-ups named that is not open, each those of the last drawing that showed it open, or else those that the
  /// index says its first two frames show, and its largest; then as many of the room's of those other
  /// pictures as half the budget holds.
  function foresee(within, shows, ids) {
    if (!room || !['main', 'playpage'].includes(gamePage)) return;
    const urgent = [];
    const names = shows.filter(name => index.packs[name] && !(ofTheRoom(name) && isOpen(name)));
    const name = within.find(name => ofTheRoom(name) && index.packs[name] && !isOpen(name));
    if (name && !names.includes(name)) names.push(name);
    for (const name of names) {
      const entries = index.packs[name][2];
      if (!entries.length) continue;
      const largest = entries.reduce((most, entry) => entry[2] * entry[3] > most[2] * most[3] ? entry : most);
      urgent.push(opened.has(name) ? {slices: [...opened.get(name)]} :
                                     {name, pick: entry => entry[4] || entry === largest});
    }
    const next = [];
    let bytes = 0;
    for (const id of ids) {
      const slice = pictures[id]?.slice;
      if (!slice || slice.ready || slice.coming || next.includes(slice)) continue;
      if (!slice.name.startsWith(`room${room}/`) || /\/(title|ending)$/.test(slice.name)) continue;
      if (bytes + slice.bytes > foreseenBudget) break;
      bytes += slice.bytes;
      next.push(slice);
    }
    if (next.length) urgent.push({slices: next});
    if (!urgent.length) return;
    foreseen = true;
    ++presses;
    if (timings) timings.foreseen.push({name: names.join(' '), pictures: next.length, at: performance.now()});
    planAhead([...urgent, ...planned], urgent.length);
  }

  /// A press that opened nothing gives back the plan's own order, once what its lift shows has come.
  function unforesee() {
    if (!foreseen || waiting) return;
    if (!heldBack) return planFor([...onShow]);
    const press = presses;
    heldBack.then(() => foreseen && press === presses && planFor([...onShow]));
  }

  /// A room ending or left gives up the pictures of it that no plan wants, and those that come after; and once
  /// nothing is being decoded, the drawer's surface for laying bands together.
  function giveUpLeft() {
    if (!['ending', 'left'].includes(roomStands())) return;
    for (const slice of [...decoded]) {
      if (slice.name.startsWith(`room${room}/`) && slice.rank === Infinity && slice.seen < drawings) drop(slice);
    }
    if (!decoding) tell({what: 'rest'});
  }

  /// What a room's view draws when its episode is new, as the index lists it, by file: it is what Play shows.
  function firstView(number) {
    const offsets = new Map();
    for (const key of index.views['room' + number] || []) {
      const at = key.lastIndexOf(':');
      if (!offsets.has(key.slice(0, at))) offsets.set(key.slice(0, at), new Set());
      offsets.get(key.slice(0, at)).add(Number(key.slice(at + 1)));
    }
    return [...offsets].map(([name, drawn]) => ({name, pick: entry => drawn.has(entry[0])}));
  }

  let plan = [];  // the slices to decode ahead, the most wanted first
  // A decode's answer waits for the page's thread, which an animation keeps busy: while the loading animation
  // plays, two decodes at a time came at about eight a second. Small pictures, which cost the decoder little,
  // are asked for several at once, so that their answers share those waits; large ones two at a time.
  const atOnce = {all: 8, large: 2};
  let decoding = 0;
  let decodingLarge = 0;
  let urgentRanks = 0;  // how many of the plan's first slices are decoded at once

  /// Plans to decode ahead the pictures of these files, in this order, as far as the budget goes: of each
  /// {name, pick}, those of its index entries that `pick` picks, or all; or these {slices}. Those of the
  /// first `urgent` are decoded at once, however many are being decoded.
  function planAhead(files, urgent = 0) {
    if (timings) ++timings.plans;
    for (const slice of plan) slice.rank = Infinity;
    plan = [];
    urgentRanks = 0;
    for (const [number, {name, pick, slices}] of files.entries()) {
      const entry = index.packs[name];
      if (!entry && !slices) continue;
      // The small first: a change within a view is most often a small picture.
      const picked = slices ? [...slices].sort((a, b) => a.bytes - b.bytes) :
          entry[2].filter(pick || (() => true)).sort((a, b) => a[2] * a[3] - b[2] * b[3])
              .map(([offset, size]) => sliceOf(name, offset, size));
      for (const slice of picked) {
        if (slice.rank === Infinity) {
          slice.rank = plan.length;
          plan.push(slice);
        }
      }
      if (number < urgent) urgentRanks = plan.length;
    }
    fetchAhead([...new Set(plan.map(slice => slice.name))], true);
    decodeNext();
  }

  /// Decodes the next pictures of the plan whose files have come, while they fit beside the drawing on
  /// show and the more wanted ones.
  function decodeNext() {
    // What the drawing on show draws is kept, wherever the plan ranks it.
    let wanted = 0;
    for (const slice of decoded) {
      if (slice.seen === drawings) wanted += slice.bytes;
    }
    let pressWants = 0;  // what the first, urgent, slices want
    for (const slice of plan) {
      const urgent = slice.rank < urgentRanks;
      if (decoding >= atOnce.all && !urgent) return;
      if (!(slice.ready && slice.seen === drawings)) wanted += slice.bytes;
      // What a finger held down may open is most often a view that covers the one on show: it is decoded as far
      // as the budget holds it alone, and the drawing on show is given up as the finger lifts.
      if (urgent) pressWants += slice.bytes;
      if (urgent ? pressWants > pictureBudget : wanted > pictureBudget) return;
      // One whose file is on its way holds its place: skipping it for those the plan wants less than it
      // would decode them only to give them up again for it.
      if (slice.ready || slice.coming || !(packs.has(slice.name) || slice.spot && joined.has(slice.spot[0]))) continue;
      const large = slice.bytes >= 4 * smallPixels;  // four bytes a pixel
      if (large && decodingLarge >= atOnce.large && !urgent) continue;
      // What a finger held down may open is decoded even while others being decoded fill the budget: what
      // comes after it is given up once they have come.
      if (!forget(slice.bytes, slice.rank) && !urgent) return;
      ++decoding;
      if (large) ++decodingLarge;
      decode(slice, !urgent).catch(() => {}).then(() => {
        --decoding;
        if (large) --decodingLarge;
        decodeNext();
        giveUpLeft();
      });
    }
  }

  // Drawing. The drawer holds the canvas and the pictures decoded (see `drawer`); the page decides what to
  // decode, keep and draw, and sends it there. A message to the drawer is heard after those sent before it,
  // so a picture given up after a drawing that shows it is still there for that drawing.

  let toDrawer = null;     // sends a message to the drawer, once there is one
  let drawerOff = false;   // whether it draws in a worker, off the page's thread
  const early = [];        // what was sent before then
  const asked = new Map();  // number of a question to the drawer -> {resolve, reject}
  let questions = 0;
  let haloBytes = 0;       // what the drawer's glows held when it last said, when timed

  function tell(message, transfer = []) {
    if (toDrawer) toDrawer(message, transfer); else early.push([message, transfer]);
  }

  function ask(message, transfer = []) {
    const id = ++questions;
    return new Promise((resolve, reject) => {
      asked.set(id, {resolve, reject});
      tell({...message, id}, transfer);
    });
  }

  function heard(message) {
    if (message.id) {
      const {resolve, reject} = asked.get(message.id);
      asked.delete(message.id);
      if ('error' in message) reject(new Error(message.error)); else resolve(message.answer);
    } else if (message.error) {
      console.error('tarsel: the drawer failed: ' + message.error);
    } else if (message.first) {
      loading.classList.add('done');
    } else if (message.drawn) {
      for (const number of message.drawn) {
        const drawing = drawingsTimed.get(number);
        drawingsTimed.delete(number);
        if (drawing) {
          Object.assign(drawing, {drawnAt: message.at, carried: message.carried, presented: message.presented});
        }
      }
    }
  }

  /// Makes the drawer: in a worker, given the canvas, where the browser can hand it one and the worker can
  /// draw text in the game's fonts; else on the page. `?onpage` keeps it on the page, to compare, and
  /// `?slowdrawer=N` slows it (see `drawer`).
  async function makeDrawer() {
    const settings = {stage, finest, fields, smallPixels, slowdown: Number(params.get('slowdrawer')) || 1};
    const origin = timings ? performance.timeOrigin : null;
    if (canvas.transferControlToOffscreen && window.Worker && !params.has('onpage')) {
      const source = "'use strict';\n" + [whole, transformOf, colourOf, fontOf, widthsOn, boxOf, drawer].join('\n') +
                     '\ndrawer(self, ' + JSON.stringify(settings) + ');';
      let worker = null;
      try {
        worker = new Worker(URL.createObjectURL(new Blob([source], {type: 'text/javascript'})));
      } catch (error) {
        console.warn('tarsel: drawing on the page, for no worker can start: ' + error.message);
      }
      const can = worker && await new Promise(resolve => {
        worker.onmessage = ({data}) => resolve(data.answer === true);
        worker.onerror = () => resolve(false);
        worker.postMessage({what: 'can', id: 1});
      });
      if (can) {
        worker.onmessage = ({data}) => heard(data);
        worker.onerror = () => fail('the drawing has stopped');
        const offscreen = canvas.transferControlToOffscreen();
        worker.postMessage({what: 'canvas', canvas: offscreen, origin}, [offscreen]);
        toDrawer = (message, transfer) => worker.postMessage(message, transfer);
        drawerOff = true;
      } else if (worker) {
        worker.terminate();
      }
    }
    if (!toDrawer) {
      const port = {postMessage: heard};
      drawer(port, settings);
      port.onmessage({data: {what: 'canvas', canvas, origin}});
      toDrawer = message => port.onmessage({data: message});
    }
    for (const [message, transfer] of early.splice(0)) toDrawer(message, transfer);
  }

  /// The page's own measure of texts, in the same fonts as the drawer's.
  const widthOf = widthsOn(document.createElement('canvas').getContext('2d'));

  const texts = [];
  let waiting = false;
  let heldBack = null;  // while the drawer holds back the last drawing sent for its pictures, their coming
  const waitingFor = new Set();  // The files of pictures that the last drawing waits for, when timed.
  const drawingsTimed = new Map();  // number of a drawing sent -> what is noted of it, until the drawer says

  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const width = Math.max(1, Math.min(finest.w, Math.round(canvas.clientWidth * ratio)));
    const height = Math.max(1, Math.min(finest.h, Math.round(canvas.clientHeight * ratio)));
    if (size.width === width && size.height === height) return;
    size = {width, height};
    tell({what: 'size', width, height});
    onCanvas = null;
    if (host) {
      game._tarsel_pictures_came(host);
      wake(0);
    }
  }

  /// Notes a drawing made, and the frame of the page in whose turn it was made, by when that frame began (a
  /// drawing made between frames goes with the next); the drawer notes when it drew one sent, and the frames
  /// after.
  function timeDrawing(started, shown) {
    const drawing = {at: performance.now(), shown};
    drawing.took = drawing.at - started;
    // A drawing shown whose pictures were on their way waits for them in the drawer.
    if (waitingFor.size) drawing.waitingFor = [...waitingFor];
    if (shown) drawingsTimed.set(drawings, drawing);
    timings.draws.push(drawing);
    if (inFrame) drawing.frame = frameBegan; else requestAnimationFrame(time => drawing.frame = time);
    if (timings.draws.length % 64 === 0) ask({what: 'haloBytes'}).then(bytes => haloBytes = bytes, () => {});
    return shown;
  }

  // Only what changed is drawn again: the commands that differ from those of the drawing on the canvas,
  // between the runs at its start and end that are the same, mark the places to draw.

  let onCanvas = null;  // {c, count, texts} of the drawing on the canvas, or null when it must be drawn whole

  function sameCommand(a, at, b, bt) {
    for (let field = 0; field < fields; ++field) {
      if (a.c[at * fields + field] !== b.c[bt * fields + field]) return false;
    }
    if (a.c[at * fields] !== 1) return true;
    const x = a.texts[a.c[at * fields + 1]], y = b.texts[b.c[bt * fields + 1]];
    return x.words === y.words && x.size === y.size && x.colour === y.colour && x.align === y.align &&
           x.bold === y.bold && x.italic === y.italic;
  }

  /// Where a command may change pixels, in the canvas's: [left, top, right, bottom], with its glow, a
  /// margin for smoothing, and within its mask.
  function reachOf(c, at, sx, sy, textsOf) {
    const m = transformOf(c, at, sx, sy);
    const box = boxOf(c, at, pictures, textsOf, widthOf);
    if (c[at] === 1) {
      box.x -= box.h / 3;
      box.w += box.h * 2 / 3;
    }
    const xs = [], ys = [];
    for (const [x, y] of [[box.x, box.y], [box.x + box.w, box.y], [box.x, box.y + box.h],
                          [box.x + box.w, box.y + box.h]]) {
      xs.push(m[0] * x + m[2] * y + m[4]);
      ys.push(m[1] * x + m[3] * y + m[5]);
    }
    const spread = 2 + (c[at + 13] ? 4 * Math.max(1, Math.round(c[at + 16] * sy / 2)) + 2 : 0);
    const mask = [c[at + 9] * sx - 1, c[at + 10] * sy - 1, (c[at + 9] + c[at + 11]) * sx + 1,
                  (c[at + 10] + c[at + 12]) * sy + 1];
    return [Math.max(0, mask[0], Math.floor(Math.min(...xs)) - spread),
            Math.max(0, mask[1], Math.floor(Math.min(...ys)) - spread),
            Math.min(size.width, mask[2], Math.ceil(Math.max(...xs)) + spread),
            Math.min(size.height, mask[3], Math.ceil(Math.max(...ys)) + spread)];
  }

  /// The places where `next` differs from `last`, a few boxes of the canvas; null for the whole canvas.
  function changedRegion(last, next, sx, sy) {
    if (!last) return null;
    let same = 0;
    while (same < last.count && same < next.count && sameCommand(last, same, next, same)) ++same;
    let end = 0;
    while (end < last.count - same && end < next.count - same &&
           sameCommand(last, last.count - 1 - end, next, next.count - 1 - end)) {
      ++end;
    }
    const boxes = [];
    if (last.count === next.count) {
      // The same commands, some of them changed: those alone, so that the countdown's figure and a thing
      // that moves far from it do not mark all that lies between them in the list.
      for (let k = same; k < last.count - end; ++k) {
        if (sameCommand(last, k, next, k)) continue;
        boxes.push(reachOf(last.c, k * fields, sx, sy, last.texts),
                   reachOf(next.c, k * fields, sx, sy, next.texts));
      }
    } else {
      for (let k = same; k < last.count - end; ++k) boxes.push(reachOf(last.c, k * fields, sx, sy, last.texts));
      for (let k = same; k < next.count - end; ++k) boxes.push(reachOf(next.c, k * fields, sx, sy, next.texts));
    }
    const region = [];
    for (const box of boxes) {
      if (box[0] >= box[2] || box[1] >= box[3]) continue;
      let merged = box;
      for (let k = region.length - 1; k >= 0; --k) {
        const r = region[k];
        if (merged[0] <= r[2] && r[0] <= merged[2] && merged[1] <= r[3] && r[1] <= merged[3]) {
          merged = [Math.min(merged[0], r[0]), Math.min(merged[1], r[1]), Math.max(merged[2], r[2]),
                    Math.max(merged[3], r[3])];
          region.splice(k, 1);
          k = region.length;  // What grew may meet those already passed.
        }
      }
      region.push(merged);
    }
    const area = region.reduce((sum, r) => sum + (r[2] - r[0]) * (r[3] - r[1]), 0);
    return region.length > 8 || area > 0.6 * size.width * size.height ? null : region;
  }

  /// Pixels this far inside the edge of an opaque picture are its own, however its edge is smoothed, and all
  /// of them up to the canvas's edge.
  const coverMargin = 2;

  /// Which commands show, by number: those that no opaque picture above them hides, as the desktop leaves
  /// them out. A picture hides what lies within it where it is drawn upright and unfaded, within its mask.
  /// Where it had to look, it notes in `reaches` where each command may change pixels.
  function shownOf(c, count, sx, sy, reaches) {
    const shown = new Uint8Array(count);
    const covers = [];
    for (let command = count - 1; command >= 0; --command) {
      const at = command * fields;
      if (covers.length) {
        const [left, top, right, bottom] = reaches[command] = reachOf(c, at, sx, sy, texts);
        if (covers.some(r => r[0] <= left && r[1] <= top && right <= r[2] && bottom <= r[3])) continue;
      }
      shown[command] = 1;
      const picture = c[at] === 0 && pictures[c[at + 1]];
      if (!picture || !picture.opaque || !(c[at + 8] >= 1) || c[at + 3] !== 0 || c[at + 4] !== 0) continue;
      const m = transformOf(c, at, sx, sy);
      const xs = [m[0] * picture.x + m[4], m[0] * (picture.x + picture.w) + m[4]];
      const ys = [m[3] * picture.y + m[5], m[3] * (picture.y + picture.h) + m[5]];
      const [x, y, w, h] = [c[at + 9], c[at + 10], c[at + 11], c[at + 12]];
      const [left, top, right, bottom] = [Math.max(Math.ceil(Math.min(...xs)), whole(x * sx)),
                                          Math.max(Math.ceil(Math.min(...ys)), whole(y * sy)),
                                          Math.min(Math.floor(Math.max(...xs)), whole((x + w) * sx)),
                                          Math.min(Math.floor(Math.max(...ys)), whole((y + h) * sy))];
      // Beyond the canvas's edges there is nothing for smoothing to blend with.
      const cover = [left <= 0 ? 0 : left + coverMargin, top <= 0 ? 0 : top + coverMargin,
                     right >= size.width ? size.width : right - coverMargin,
                     bottom >= size.height ? size.height : bottom - coverMargin];
      if (cover[0] < cover[2] && cover[1] < cover[3]) covers.push(cover);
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
    onShow.clear();
    slicesOnShow.clear();
    keysOnShow.clear();
    ++drawings;
    const sx = size.width / stage.w, sy = size.height / stage.h;
    const reaches = [];
    const visible = shownOf(commands, count, sx, sy, reaches);
    for (let command = 0; command < count; ++command) {
      const at = command * fields;
      if (commands[at] !== 0 || !visible[command]) continue;
      const {slice, file, offset} = pictures[commands[at + 1]];
      slice.seen = drawings;
      onShow.add(file);
      slicesOnShow.add(slice);
      keysOnShow.add(file + ':' + offset);
      if (!slice.ready) {
        missing.push(decode(slice));
        if (timings) waitingFor.add(slice.name);
      }
    }
    // Once the first picture is up, a drawing whose pictures are on their way goes to the drawer at once, to
    // be drawn there as they come; the first waits here, for the game to hear when it is up.
    if (missing.length && !firstPictureUp) {
      if (!waiting) {
        waiting = true;
        // The drawing is made as soon as its pictures have come, not at the next frame, as for a tap.
        Promise.all(missing).then(() => {
          waiting = false;
          game._tarsel_pictures_came(host);
          answer();
        }, () => {});
      }
      return false;
    }
    const c = commands.slice();  // The game's memory may move before the drawer has it.
    const next = {c, count, texts: texts.slice(0, count)};
    const region = changedRegion(onCanvas, next, sx, sy);
    onCanvas = next;
    // Where each command that shows may change pixels, for the drawer to find those that meet what changed
    // since the drawing that it last drew, which may be older than the last sent.
    const reachesOf = new Float32Array(4 * count);
    for (let command = 0; command < count; ++command) {
      if (!visible[command]) continue;
      reachesOf.set(reaches[command] || reachOf(c, command * fields, sx, sy, next.texts), 4 * command);
    }
    tell({what: 'draw', number: drawings, c, count, texts: next.texts, region, visible, reaches: reachesOf},
         [visible.buffer, reachesOf.buffer]);
    forget();
    const coming = missing.length ? Promise.all(missing).catch(() => {}) : null;
    heldBack = coming;
    coming?.then(() => heldBack === coming && (heldBack = null));
    const shown = [...onShow].sort().join(' ');
    if (shown !== view) {
      view = shown;
      const files = [...onShow];
      openOnShow = files.filter(name => ofTheRoom(name) && isOpen(name));
      // What may show after a drawing that waits for its pictures is decoded once they have come, not beside.
      if (coming) coming.then(() => view === shown && planFor(files)); else planFor(files);
    }
    noteOpened();
    if (!firstPictureUp) {
      firstPictureUp = true;
      afterFirstPicture();
    }
    return true;
  }

  // Sound: Web Audio, started by the first touch and silent while the page is hidden.

  const sound = {
    context: null,
    buffers: new Map(),  // name -> a short sound, decoded
    parts: new Map(),    // name -> a long sound's parts as they came, each decoded only to play
    playing: new Set(),
    music: null,         // The loop that should play.
    tune: null,          // The loop that plays: {stop()}.
    started: false,

    /// The context runs at the rate that the sounds are made at, so that a long sound's parts, decoded
    /// apart, join without a seam: each decoded to another rate would begin and end on its own.
    setUp() {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return console.warn('tarsel: this browser has no Web Audio; playing without sound');
      const rate = Object.values(index.sounds).find(entry => entry[2])?.[2];
      try {
        this.context = new Context(rate ? {sampleRate: rate} : {});
      } catch {
        this.context = new Context();
      }
    },

    async fetchAll() {
      if (!this.context) return;
      // The short sounds first; the music, the largest by far, when the pictures ahead have come.
      for (const [name, entry] of Object.entries(index.sounds).sort((a, b) => a[1][0] - b[1][0])) {
        if (entry[0] > 256 * 1024) await whenIdle();
        try {
          if (entry[3]) {
            this.parts.set(name, await Promise.all(entry[3].map(async (part, number) => (
              await fetched(versioned('music/' + name + '-' + number + '.flac', part))).arrayBuffer())));
          } else {
            const bytes = await (await fetched(versioned('sounds/' + name + '.flac', entry))).arrayBuffer();
            this.buffers.set(name, await this.context.decodeAudioData(bytes));
          }
          if (name === this.music) this.startMusic();
        } catch (error) {
          console.warn('tarsel: the sound ' + name + ' cannot be played: ' + error.message);
        }
      }
    },

    /// At each press and lift until it runs: a touch lets sound start only as it ends, a mouse as it presses.
    start() {
      if (!this.context) return;
      if (!this.started) {
        this.started = true;
        this.startMusic();
      }
      if (this.context.state !== 'running') this.resume();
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
      if (!this.started || this.tune) return;
      const buffer = this.buffers.get(this.music);
      const parts = this.parts.get(this.music);
      if (buffer) {
        const source = this.context.createBufferSource();
        source.buffer = buffer;
        source.loop = true;
        source.connect(this.context.destination);
        source.start();
        this.tune = {stop: () => source.stop()};
      } else if (parts) {
        this.tune = this.playParts(parts);
      }
    },

    /// A long sound's parts are decoded into three buffers, used round and round, that the page keeps: a
    /// buffer that the browser makes for each part it decodes is let go only when its garbage is collected,
    /// which may be tens of megabytes of music later. Where the browser cannot decode a FLAC file's frames
    /// that way, each part is decoded whole, into a buffer of its own.
    kept: [],
    turns: 0,
    /// One part plays, the next is decoded to follow it, and the one before has played.
    partsHeld: 3,
    framesApart: typeof AudioDecoder === 'function',

    /// A part decoded, and how many of its buffer's frames it fills.
    async decodePart(bytes) {
      if (this.framesApart) {
        try {
          return await this.decodeFrames(new Uint8Array(bytes));
        } catch (error) {
          this.framesApart = false;
        }
      }
      const buffer = await this.context.decodeAudioData(bytes.slice(0));
      return {buffer, frames: buffer.length};
    },
    async decodeFrames(bytes) {
      const found = flacFrames(bytes);
      if (!found) throw new Error('not FLAC of blocks of one size');
      const info = bytes.subarray(8, 42);  // the stream's own block: its rate, channels and length
      const rate = (info[10] << 12) | (info[11] << 4) | (info[12] >> 4);
      const channels = ((info[12] >> 1) & 7) + 1;
      const length = (info[13] & 15) * 2 ** 32 +
                     (((info[14] << 24) | (info[15] << 16) | (info[16] << 8) | info[17]) >>> 0);
      const config = {codec: 'flac', sampleRate: rate, numberOfChannels: channels,
                      description: bytes.slice(0, found.metadata)};
      if (!(await AudioDecoder.isConfigSupported(config)).supported) throw new Error('no FLAC');
      const slot = this.turns++ % this.partsHeld;
      let buffer = this.kept[slot];
      if (!buffer || buffer.length < length || buffer.numberOfChannels !== channels || buffer.sampleRate !== rate) {
        buffer = this.kept[slot] = this.context.createBuffer(channels, length, rate);
      }
      let filled = 0;
      let failed = null;
      const decoder = new AudioDecoder({
        output: data => {
          try {
            const frames = Math.min(data.numberOfFrames, length - filled);
            for (let channel = 0; channel < channels; ++channel) {
              data.copyTo(buffer.getChannelData(channel).subarray(filled, filled + frames),
                          {planeIndex: channel, frameCount: frames, format: 'f32-planar'});
            }
            filled += frames;
          } catch (error) {
            failed = error;
          } finally {
            data.close();
          }
        },
        error: error => failed = error,
      });
      decoder.configure(config);
      for (const [number, [start, end]] of found.frames.entries()) {
        decoder.decode(new EncodedAudioChunk({type: 'key', timestamp: number, data: bytes.subarray(start, end)}));
      }
      await decoder.flush();
      decoder.close();
      if (failed) throw failed;
      if (filled !== length) throw new Error(`${filled} of ${length} frames decoded`);
      return {buffer, frames: length};
    },

    /// Plays a long sound's parts end to end on the context's clock, round and round: each is decoded
    /// while the one before it plays, once the one before that has played, so that no more than three are
    /// held.
    playParts(parts) {
      const context = this.context;
      const tune = {stopped: false, sources: new Set(), wake: null};
      tune.stop = () => {
        tune.stopped = true;
        for (const source of tune.sources) source.stop();
        if (tune.wake) tune.wake();
      };
      (async () => {
        let when = null;
        let ended = Promise.resolve();
        for (let number = 0; !tune.stopped; number = (number + 1) % parts.length) {
          let buffer, frames;
          try {
            ({buffer, frames} = await this.decodePart(parts[number]));
          } catch (error) {
            return console.warn('tarsel: the music cannot be played: ' + error.message);
          }
          if (tune.stopped) return;
          // The first part begins on a whole sample, so that every part after it does; one decoded too late
          // for its turn begins the tune again from there.
          const rate = context.sampleRate;
          if (when === null || when < context.currentTime) when = Math.ceil((context.currentTime + 0.05) * rate) / rate;
          const source = context.createBufferSource();
          source.buffer = buffer;
          source.connect(context.destination);
          tune.sources.add(source);
          const over = new Promise(resolve => source.onended = resolve).then(() => tune.sources.delete(source));
          source.start(when, 0, frames / rate);
          when += frames / rate;
          // The next part is decoded once the one before this has played, while this one plays.
          await new Promise(resolve => {
            tune.wake = resolve;
            ended.then(resolve);
          });
          ended = over;
        }
      })();
      return tune;
    },

    stopMusic() {
      if (this.tune) this.tune.stop();
      this.tune = null;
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
      if (what === 2) answer(); else wake(0);
    };
    canvas.addEventListener('pointerdown', pointer => {
      if (pointer.button !== 0) return;
      pointer.preventDefault();
      if (pointer.isPrimary) canvas.setPointerCapture(pointer.pointerId);
      sound.start();
      send(0, pointer);
    });
    // The browser gives one move a frame, and keeps the finger's moves in between with it. The game hears
    // each of them, as the window hears them: a thing that a drag pushes a step for each move goes as far.
    canvas.addEventListener('pointermove', pointer => {
      const moves = pointer.getCoalescedEvents ? pointer.getCoalescedEvents() : [];
      for (const move of moves.length ? moves : [pointer]) send(1, move);
    });
    canvas.addEventListener('pointerup', pointer => {
      sound.start();
      send(2, pointer);
      unforesee();
    });
    canvas.addEventListener('pointercancel', pointer => send(2, pointer));
    for (const name of ['contextmenu', 'selectstart', 'dblclick', 'gesturestart', 'dragstart']) {
      document.addEventListener(name, happening => happening.preventDefault());
    }
    document.addEventListener('touchmove', touch => touch.preventDefault(), {passive: false});
    // The pointer's events are all that the game hears: a touch that ends makes no click, whose search for
    // what it fell on would hold back the frame that answers it.
    canvas.addEventListener('touchend', touch => touch.cancelable && touch.preventDefault(), {passive: false});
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
  let frameBegan = 0;    // and when that frame began, in the page's clock

  /// Turns the clock at once, not at the next frame, so that what a tap does, or a drawing that waited for its
  /// pictures, is painted a frame sooner.
  function answer() {
    if (frame) cancelAnimationFrame(frame);
    if (timer) clearTimeout(timer);
    frame = timer = 0;
    turn();
  }

  function turn(frameTime) {
    inFrame = frameTime !== undefined;
    if (inFrame) frameBegan = frameTime;
    frame = 0;
    if (closed) return;
    const now = performance.now();
    const delay = game._tarsel_turn(host, now);
    if (timings) timings.turns.push({at: now, delay, took: performance.now() - now});
    inFrame = false;
    if (delay >= 0) wake(delay);
  }

  // What the game asks of the page.

  let shownCursor = '';

  const calls = {
    picture(id, file, offset, size, x, y, w, h, opaque) {
      const slice = sliceOf(packName(file), offset, size);
      pictures[id] = {slice, file: packName(file), offset, x, y, w, h, opaque};
      tell({what: 'picture', number: id, key: keyOf(slice), x, y, w, h, colour: slice.colour});
    },
    text(index, words, size, colour, align, bold, italic) {
      texts[index] = {words, size, colour, align, bold, italic};
    },
    draw,
    hand(hand) {
      // Set on each turn; a style set, even to what it was, costs the page's thread.
      const cursor = hand ? 'pointer' : 'default';
      if (cursor !== shownCursor) canvas.style.cursor = shownCursor = cursor;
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
      // After the turn that chose it, whose drawing goes first.
      setTimeout(() => fetchRoom(number));
    },
    pressed(symbols, shows, pictures) {
      foresee(symbols ? symbols.split(' ') : [], shows ? shows.split(' ') : [], pictures);
    },
    page(label) {
      canvas.dataset.page = label;
      gamePage = label;
      if (['finalpages', 'intro', 'home', 'preselect'].includes(label)) roomLeft = true;
      if (timings) timings.pages.push({label, at: performance.now()});
    },
    needArt,
    store,
  };

  /// A room's art comes when its episode is chosen, under the loading animation: its title page and view
  /// first, then its close-ups, the smallest first so that most come soonest, and its end page last.
  function fetchRoom(number) {
    room = number;
    roomLeft = false;
    // The game let go of the last room's timelines as its episode ended.
    readAhead.clear();
    const name = 'room' + number;
    // A room chosen again has its bundle in place already.
    Promise.resolve(fetchBundle(name)).catch(error => fail(error.message));
    const files = Object.keys(index.packs).filter(pack => pack.startsWith(name + '/'));
    files.sort((a, b) => index.packs[a][0] - index.packs[b][0]);
    const last = name + '/ending';
    if (index.joined[name + '-spots']) fetchJoined(name + '-spots').then(decodeNext, () => {});
    fetchAhead([name + '/title', name + '/room', ...roomParts, ...files.filter(file => file !== last), last], true);
    // Only the room in play is kept at hand; the browser's cache has the others.
    for (const pack of packs.keys()) {
      if (/^room\d+\//.test(pack) && !pack.startsWith(name + '/')) {
        packs.delete(pack);
        letGo(pack);
      }
    }
    for (const slice of [...decoded]) {
      if (/^room\d+\//.test(slice.name) && !slice.name.startsWith(name + '/')) drop(slice);
    }
    planFor(view.split(' '));
  }

  /// After the first picture, the shell's art comes in the order of its pages, and then the sounds, which
  /// only a touch can start; the hint pages come last.
  function afterFirstPicture() {
    const shell = Object.keys(index.packs).filter(pack => !/^room\d+\//.test(pack));
    const order = [/^shell\/(ads|select|loading)$/, /^episode\//, /^game\//, /^items\//, /^shell\//, /^window\//, /./];
    const rank = name => order.findIndex(pattern => pattern.test(name));
    shell.sort((a, b) => rank(a) - rank(b));
    const pages = shell.filter(name => rank(name) === 0);
    fetchAhead(shell.filter(name => !name.startsWith('hints/')));
    Promise.all(pages.map(fetchPack)).then(() => sound.fetchAll(), () => {}).then(() => fetchAhead(
        shell.filter(name => name.startsWith('hints/'))));
  }

  // Starting.

  let codeCame;
  const code = new Promise(resolve => codeCame = resolve);

  async function start() {
    fit();
    listen();
    const drawerMade = makeDrawer();
    index = await (await fetch('art/index.json', {cache: 'no-cache'})).json();
    sound.setUp();
    const faces = [['normal', 'normal'], ['bold', 'normal'], ['normal', 'italic'], ['bold', 'italic']];
    const fonts = Object.entries(index.fonts).map(([name, entry], face) => {
      expect(0);
      return fetched(versioned('fonts/' + name + '.ttf', entry), entry[0])
          .then(response => response.arrayBuffer())
          .then(async bytes => {
            const [weight, style] = faces[['Caladea-Regular', 'Caladea-Bold', 'Caladea-Italic',
                                           'Caladea-BoldItalic'].indexOf(name)] || faces[face];
            // A worker has fonts of its own; the drawer hears of each before anything that it draws.
            await drawerMade;
            if (drawerOff) {
              const copy = bytes.slice(0);
              tell({what: 'font', bytes: copy, weight, style}, [copy]);
            }
            const font = new FontFace('Caladea', bytes, {weight, style});
            document.fonts.add(font);
            return font.load();
          });
    });
    const shell = fetchBundle('shell');
    planAhead([{name: 'shell/intro'}]);  // The first picture's, while the code comes.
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
    if (timings) {
      // The game's own memory, which grows as it needs and never gives back.
      Object.defineProperty(timings, 'gameMemory', {enumerable: true, get: () => game.HEAP8.length});
      // The pictures kept decoded just now, each as 'file:offset', and what they and the halos hold.
      Object.defineProperty(timings, 'held', {get: () => [...decoded].map(slice => slice.name + ':' + slice.offset)});
      Object.defineProperty(timings, 'heldBytes', {enumerable: true, get: () => decodedBytes});
      // As the drawer last said.
      Object.defineProperty(timings, 'haloBytes', {enumerable: true, get: () => haloBytes});
      Object.defineProperty(timings, 'drawerOff', {enumerable: true, get: () => drawerOff});
    }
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

  return {
    codeCame: () => codeCame(),
    /// The canvas's size, and its pixels as the drawer has them once it has heard all that was sent before:
    /// the canvas may be the drawer's, and out of the page's reach.
    size: () => ({...size}),
    pixels: (x = 0, y = 0, w = size.width, h = size.height) => ask({what: 'pixels', x, y, w, h}),
    /// The files of pictures that the drawing on show draws from, by name.
    filesOnShow: () => [...onShow].sort(),
    /// Whether the game has timelines still to read ahead while the page is idle.
    readingAhead: () => readingSoon,
    /// Whether the drawer holds a picture decoded, by the name of its file and its offset there.
    holds(name, offset) {
      const listed = index.packs[name]?.[2].find(entry => entry[0] === offset);
      return Boolean(slices.get(listed && listed[5] ? listed[5] : name + ':' + offset)?.ready);
    },
    /// Makes every random draw return `value` from now on, or with null lets them go as they were, as a
    /// file of touches that the headless game wrote says, so that the same touches play the same game here.
    fixDraws(value) {
      if (host && !closed) game._tarsel_fix_draws(host, value === null ? -1 : value);
    },
  };
})();
