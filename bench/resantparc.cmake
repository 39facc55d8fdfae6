brevanton_bench(resantparc_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/resantparc_bench.cpp LIBS brevanton_app)
