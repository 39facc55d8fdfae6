brevanton_test(ecfrecords_tests LABEL imports-ecf
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RegistrosEcfTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ArquivoTdmTest.cpp
  LIBS brevanton_app)
brevanton_test(ecfschema_tests LABEL imports-ecf
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/EcfSchemaTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../../db/schema/ExpectedSchema.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(ecfschema_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../../db/common ${CMAKE_CURRENT_LIST_DIR}/../../db/schema)
brevanton_test(ecfmodule_tests LABEL imports-ecf
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TdmecfTest.cpp
  LIBS brevanton_app)
brevanton_test(ecfimport_tests LABEL imports-ecf
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ImportacaoEcfTest.cpp ${CMAKE_CURRENT_LIST_DIR}/EcfProgramsTest.cpp
  LIBS brevanton_app)
brevanton_test(ecfcaixa_tests LABEL imports-ecf
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/CaixaEcfTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../../db/audit/ProcAudBase.cpp
  LIBS brevanton_app)
target_include_directories(ecfcaixa_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../../db/audit)
brevanton_test(ecfconsultas_tests LABEL imports-ecf
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ConsultasEcfTest.cpp
  LIBS brevanton_app)
brevanton_test(ecfini_tests LABEL imports-ecf
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/IniImportaEcfTest.cpp
  LIBS brevanton_app)
brevanton_test(ecfjanela_tests LABEL imports-ecf
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/JanelaImportaEcfTest.cpp
  LIBS brevanton_app)
