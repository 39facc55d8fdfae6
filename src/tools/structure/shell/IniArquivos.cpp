#include "tools/structure/shell/IniArquivos.h"

#include "common/Geralbrevanton_4.h"
#include "common/Rotinasgerais.h"

namespace pranchelo {

ini::IniFile* IniArquivos = nullptr;

QString CaminhoArquivosCfg() { return MontaCaminho(Rotinasgerais::DiretorioAplicacao(), QStringLiteral("Arquivos.cfg")); }

QString SenhaAdministrador() {
    static const QString kSecao = QStringLiteral("PARAMETROS");
    static const QString kChave = QStringLiteral("SENHA_DB");
    static const QString kPadrao = QStringLiteral("quillbond");
    // Before the main window exists (a module built alone) the file itself
    // is read: the setting is the same either way.
    if (IniArquivos) return IniArquivos->ReadString(kSecao, kChave, kPadrao);
    return ini::IniFile(CaminhoArquivosCfg()).ReadString(kSecao, kChave, kPadrao);
}

}  // namespace pranchelo
