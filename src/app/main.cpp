#include "shell/KelvraDietApp.h"

int main(int argc, char** argv) {
    CKelvraDietApp app(argc, argv);
    if (!app.InitInstance())
        return 1;
    return app.exec();
}
