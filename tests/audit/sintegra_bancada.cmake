# The workbench's SINTEGRA examination page and the SINTEGRA and EFD launchers.
brevanton_test(auditorias_sintegra_tests LABEL audit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SintegraAuditoriasTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(auditorias_sintegra_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common ${CMAKE_CURRENT_LIST_DIR}/../db/query)
