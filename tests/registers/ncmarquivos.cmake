brevanton_test(ncm_files_tests LABEL registers
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RegisterFixture.cpp ${CMAKE_CURRENT_LIST_DIR}/NcmArquivosTest.cpp ${CMAKE_CURRENT_LIST_DIR}/NcmTabUnicaTest.cpp ${CMAKE_CURRENT_LIST_DIR}/NcmPreparacaoTest.cpp ${CMAKE_CURRENT_LIST_DIR}/NcmProgramsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(ncm_files_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common)
