/*
 * Application is built from the command line, and run()'s result becomes the process's exit
 * status.
 */
#include "app/application.h"

int main(int argc, char *argv[])
{
    Application app(argc, argv);
    return app.run();
}
