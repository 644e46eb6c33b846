// The panel as a student sees it, as JSON text: the Start button's caption
// as shown and whether it takes a press, the stopwatch, how far the thread
// has unwound, and whether the clock runs.
JSON.stringify({caption: startButtonText.text.trim(),
    enabled: startButton.enabled, watch: watch.text, unwound: root.threadCurrentLengt,
    running: mainTimer.running})
