// Put first on the include path of the widget-free libraries (logic and the simulator engine): every Qt Widgets
// header includes this one, so a widget include there stops the build here instead of compiling by accident
// through Qt's common include folder.
#error "Las reglas y el motor no usan widgets: esta cabecera de Qt Widgets no se puede incluir aquí."
