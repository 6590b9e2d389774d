import QtQuick
import Zurma.Player

// The controls for this form factor: the shell runs only in the touch form
// factor, so it is always the touch set.
MaterialControls {
}
