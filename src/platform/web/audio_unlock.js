// Browsers start a page's sound only from a gesture of the user, and a finger going down is
// not one: its lifting is. Every audio context the page makes is resumed at the first tap,
// click or key after it was made (Emscripten's own unlock waits for a touchstart or a
// mousedown, which a touch screen never gives it as a gesture).

(function () {
  var Base = window.AudioContext || window.webkitAudioContext;
  if (!Base) return;
  var contexts = [];
  function Tracked(options) {
    var context = new Base(options);
    contexts.push(context);
    return context;
  }
  Tracked.prototype = Base.prototype;
  window.AudioContext = Tracked;
  window.webkitAudioContext = Tracked;
  function resume() {
    contexts.forEach(function (context) {
      if (context.state === 'suspended') context.resume();
    });
  }
  ['pointerup', 'touchend', 'click', 'keydown'].forEach(function (type) {
    document.addEventListener(type, resume, true);
  });
})();
