// Every QtWidgets header includes this one first. A model folder
// (zq_model_folder) finds this file in its place, so a widget reaching its
// sources, directly or through another header, stops the build here.
#error "A model folder includes no QtWidgets header: keep widgets in the program's app folder."
