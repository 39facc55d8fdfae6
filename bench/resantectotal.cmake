brevanton_bench(resantectotal_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/resantectotal_bench.cpp LIBS brevanton_app)
