// Linked with every object of the core library and nothing of the GUI: the link fails
// when a core file calls into Qt Gui or Qt Widgets.
int main() {
    return 0;
}
