# The workbench's taxpayer query pages.
brevanton_test(auditorias_contribuinte_tests LABEL audit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ContribuinteTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(auditorias_contribuinte_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common ${CMAKE_CURRENT_LIST_DIR}/../db/query)
