// How the game's window sets the canvas's size in pixels. The page's style always sizes the
// canvas (it fills the page), and the canvas comes to the game already at the page's size in
// device pixels. SDL's window first sets it to 1 x 1 pixel to find out whether a style sizes
// it, then to its size: each change of either side drops and makes again the canvas's drawing
// buffer. Here a side is only set when it changes, and the 1 x 1 probe of a canvas that the
// style sizes and that the page made a WebGL context for is answered without touching it: the style's size
// is what SDL then reads, as it would have after the probe.
mergeInto(LibraryManager.library, {
  emscripten_set_canvas_element_size__deps: ['$findCanvasEventTarget'],
  emscripten_set_canvas_element_size: function (target, width, height) {
    var canvas = findCanvasEventTarget(target);
    if (!canvas) return {{{ cDefine('EMSCRIPTEN_RESULT_UNKNOWN_TARGET') }}};
    var madeByPage = Module['preinitializedWebGLContext'] && Module['preinitializedWebGLContext'].canvas === canvas;
    if (width === 1 && height === 1 && madeByPage) return {{{ cDefine('EMSCRIPTEN_RESULT_SUCCESS') }}};
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    return {{{ cDefine('EMSCRIPTEN_RESULT_SUCCESS') }}};
  }
});
