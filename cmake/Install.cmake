# The program finds its packages at ../share/lumo-world, installed as in the build tree.
install(TARGETS lumo-world DESTINATION bin)
install(DIRECTORY ${LUMO_ASSET_DIR}/ DESTINATION share/lumo-world FILES_MATCHING PATTERN "*.pack")
install(FILES src/app/lumo-world.desktop DESTINATION share/applications)
install(FILES src/app/lumo-world.metainfo.xml DESTINATION share/metainfo RENAME example.lumo_world.LumoWorld.metainfo.xml)
install(FILES content/common/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME lumo-world.svg)
