// Lets a library whose folder is still empty build.
