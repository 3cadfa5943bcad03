// What the game tells the page (web/page/loader.js listens through Module.marubelPage): its
// first frame is drawn, the player's language is known, the game has ended.
mergeInto(LibraryManager.library, {
  // SDL2's own script calls these without asking for them.
  marubel_page_game__deps: ['$autoResumeAudioContext', '$dynCall'],
  marubel_page_game: function (game) {
    Module['marubelGame'] = game;
  },
  marubel_page_event: function (kindPtr, valuePtr) {
    var page = Module['marubelPage'];
    var kind = UTF8ToString(kindPtr), value = UTF8ToString(valuePtr);
    if (page && page[kind]) page[kind](value);
  },
});
