import QtQuick
import Dospelin.Widgets

// Text in one of the theme's styles. Given a width it wraps, or with `oneLine` shrinks; it is never cut.
Text {
    enum Kind {
        Body,
        Strong,
        Secondary,
        Heading,
        Title
    }

    property int kind: Label.Body
    property bool oneLine: false

    color: kind === Label.Secondary || kind === Label.Heading ? Theme.muted : Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: [Theme.fontBody, Theme.fontBody, Theme.fontSecondary, Theme.fontHeading, Theme.fontTitle][kind]
    font.weight: kind === Label.Body || kind === Label.Secondary ? Font.Normal : Font.DemiBold
    font.capitalization: kind === Label.Heading ? Font.AllUppercase : Font.MixedCase
    font.letterSpacing: kind === Label.Heading ? Theme.headingSpacing : 0
    font.hintingPreference: Font.PreferNoHinting
    // Names come from map files and servers, and must not be read as markup.
    textFormat: Text.PlainText
    wrapMode: oneLine ? Text.NoWrap : Text.Wrap
    fontSizeMode: oneLine ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: Theme.fontSmallest
    verticalAlignment: Text.AlignVCenter
}
