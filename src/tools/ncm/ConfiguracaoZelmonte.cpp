/*
 * Reads the tool's settings from an INI file, one key per call. Each reader goes through Le, which
 * makes a new IniFile every time, so no value is held here between calls. Readers with a default
 * apply it to an empty value as well as to a missing key.
 */
#include "tools/ncm/ConfiguracaoZelmonte.h"

#include "common/Geralbrevanton_4.h"
#include "common/Rotinasgerais.h"
#include "ini/IniFile.h"

namespace zelmonte {

namespace {
const QString kSecao = QStringLiteral("PARAMETROS");

QString Le(const QString& chave, const QString& padrao, const QString& secao = kSecao) {
    return ini::IniFile(ArquivoConfiguracao()).ReadString(secao, chave, padrao);
}
}  // namespace

QString ArquivoConfiguracao() {
    return LocalizaCaminho(Rotinasgerais::DiretorioAplicacao(), QStringLiteral("Zelmonte.cfg"));
}

QString SenhaDb() {
    // An empty value is no password: the default stands for it too.
    const QString senha = Le(QStringLiteral("SENHA_DB"), QString());
    return senha.isEmpty() ? QStringLiteral("quillbond") : senha;
}

QString SenhaManutencao() { return Le(QStringLiteral("SENHA_MANUTENCAO"), QString()); }

QString PastaImportaSecoes() {
    const QString pasta = Le(QStringLiteral("IMPORTA_SECOES"), QString(), QStringLiteral("DIRETORIOS"));
    // The trimming serves only the test: a value of nothing but spaces counts as unset, while any
    // other is returned just as it was read.
    return pasta.trimmed().isEmpty() ? Rotinasgerais::DiretorioAplicacao() : pasta;
}

QString ArquivoListaPosicoes() {
    const QString arquivo = Le(QStringLiteral("LISTA_POSICOES"), QString(), QStringLiteral("ARQUIVOS"));
    return arquivo.trimmed().isEmpty()
               ? LocalizaCaminho(Rotinasgerais::DiretorioAplicacao(), QStringLiteral("LISTA registros POSICAO.txt"))
               : arquivo;
}

}  // namespace zelmonte
