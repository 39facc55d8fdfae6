# The panels that keep typing found by what a built window holds, and those
# not put on the question named, whatever their shape.
brevanton_test(paineis_fora_da_pergunta_tests LABEL registers
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PaineisForaDaPerguntaTest.cpp
  LIBS brevanton_common)
