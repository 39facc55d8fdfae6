/*
 * Holds the one settings object behind LeIni and GravaIni, which need it to exist and so belong
 * between CriaArquivoIni and LiberaArquivoIni; the two text routines share no state.
 */
#include "tools/xmlview/Geralquindaral.h"

#include "common/Rotinasgerais.h"

namespace quindaral {

std::unique_ptr<ini::IniFile> ArquivoIni;

void CriaArquivoIni() {
    ArquivoIni = std::make_unique<ini::IniFile>(Rotinasgerais::CaminhoExecutavelSemExtensao() + QStringLiteral(".cfg"));
}

void LiberaArquivoIni() { ArquivoIni.reset(); }

QString LeIni(const QString& secao, const QString& chave, const QString& padrao) {
    return ArquivoIni->ReadString(secao, chave, padrao);
}

void GravaIni(const QString& secao, const QString& chave, const QString& valor) {
    ArquivoIni->WriteString(secao, chave, valor);
}

QString DataXmlTexto(const QString& texto) {
    return texto.mid(8, 2) + QLatin1Char('/') + texto.mid(5, 2) + QLatin1Char('/') + texto.mid(0, 4);
}

QString TituloCentralizado(const QString& texto, int largura) {
    // The 2 stands for the blanks: "ICMS" in 21 gives (21 - 4 - 2) / 2 = 7 hyphens a side, 20
    // characters in all.
    const int n = (largura - int(texto.size()) - 2) / 2;
    const QString tracos = Rotinasgerais::RepeteCaractere(QLatin1Char('-'), n);
    return tracos + QLatin1Char(' ') + texto + QLatin1Char(' ') + tracos;
}

}  // namespace quindaral
