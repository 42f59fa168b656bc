pragma Singleton
import QtQuick
import Dospelin.Widgets

// Text lookup. A binding that calls it follows a change of language at once.
QtObject {
    // The key's text with "{1}", "{2}" and so on replaced by the further arguments.
    function text(key, ...values) {
        const found = TextSource.lookUp(key, TextSource.revision);
        return found.replace(/\{([1-9])\}/g, (placeholder, number) => values[number - 1] ?? placeholder);
    }
}
