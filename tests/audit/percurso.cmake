# A new auditor's day through the windows, from AUDITAR to a printed report.
brevanton_test(percurso_tests LABEL audit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PercursoAuditorTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(percurso_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common ${CMAKE_CURRENT_LIST_DIR}/../db/query)
