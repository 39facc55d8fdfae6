brevanton_test(osconsultas_tests LABEL imports-os
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/OsConsultasTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(osconsultas_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../../db/common)
