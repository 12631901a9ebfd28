// The calls that the game makes to its page (see page_calls.h). Each hands over to `Module.page`, which
// page.js sets up before the game starts.

mergeInto(LibraryManager.library, {
  // A text for the game, which frees it.
  $tarselAnswer__deps: ['malloc'],
  $tarselAnswer: function(text) {
    const bytes = lengthBytesUTF8(text) + 1;
    const answer = _malloc(bytes);
    stringToUTF8(text, answer, bytes);
    return answer;
  },
  tarsel_picture: function(id, file, offset, size, x, y, w, h, opaque) {
    Module.page.picture(id, UTF8ToString(file), offset, size, x, y, w, h, opaque !== 0);
  },
  tarsel_text: function(index, words, size, colour, align, bold, italic) {
    Module.page.text(index, UTF8ToString(words), size, colour, align, bold, italic);
  },
  tarsel_draw: function(commands, count) {
    const first = commands >> 3;
    return Module.page.draw(HEAPF64.subarray(first, first + count * 18), count) ? 1 : 0;
  },
  tarsel_hand: function(hand) { Module.page.hand(hand !== 0); },
  tarsel_sound: function(what, name) { Module.page.sound(what, UTF8ToString(name)); },
  tarsel_online: function() { return navigator.onLine ? 1 : 0; },
  tarsel_keep_awake: function(awake) { Module.page.keepAwake(awake !== 0); },
  tarsel_quit: function() { Module.page.quit(); },
  tarsel_open: function(link) { Module.page.open(UTF8ToString(link)); },
  tarsel_log: function(error, line) { Module.page.log(error !== 0, UTF8ToString(line)); },
  tarsel_room_chosen: function(number) { Module.page.roomChosen(number); },
  tarsel_page: function(label) { Module.page.page(UTF8ToString(label)); },
  tarsel_need_art: function(group) { Module.page.needArt(UTF8ToString(group)); },
  tarsel_pressed: function(symbols, shows, pictures, count) {
    Module.page.pressed(UTF8ToString(symbols), UTF8ToString(shows),
                        Array.from(HEAP32.subarray(pictures >> 2, (pictures >> 2) + count)));
  },
  tarsel_store_get__deps: ['$tarselAnswer'],
  tarsel_store_get: function(key) { return tarselAnswer(Module.page.store.get(UTF8ToString(key))); },
  tarsel_store_set__deps: ['$tarselAnswer'],
  tarsel_store_set: function(key, text) {
    return tarselAnswer(Module.page.store.set(UTF8ToString(key), UTF8ToString(text)));
  },
  tarsel_store_set_aside__deps: ['$tarselAnswer'],
  tarsel_store_set_aside: function(key) { return tarselAnswer(Module.page.store.setAside(UTF8ToString(key))); },
});
