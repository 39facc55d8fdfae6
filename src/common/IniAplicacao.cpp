/*
 * Names the settings file and reads the home state from it, falling back to a default.
 * SiglaEstadoSede and MotivoSiglaEstadoSedeInvalida share one reader and one test, so a reason is
 * given just when a value that is not empty was set aside for the default.
 */
#include "common/IniAplicacao.h"

#include "common/Rotinasgerais.h"

ini::IniFile* IniAplicacao = nullptr;

QString NomeArquivoIniAplicacao() { return Rotinasgerais::CaminhoExecutavelSemExtensao() + QStringLiteral(".cfg"); }

namespace {

// The key of the home state as the settings file holds it, trimmed.
QString SiglaEstadoSedeDoArquivo() {
    const QString secao = QStringLiteral("PARAMETROS"), chave = QStringLiteral("UF_SEDE");
    // The program's own object answers once it exists; before that, a temporary one is opened on
    // the file at each call.
    if (IniAplicacao) return IniAplicacao->ReadString(secao, chave, QString()).trimmed();
    return ini::IniFile(NomeArquivoIniAplicacao()).ReadString(secao, chave, QString()).trimmed();
}

// Expects capitals, so callers raise the case first: "qz" passes as "QZ", while "Q1" or an
// accented letter is refused.
bool SiglaValida(const QString& sigla) {
    if (sigla.size() != 2) return false;
    for (const QChar c : sigla)
        if (c < QLatin1Char('A') || c > QLatin1Char('Z')) return false;
    return true;
}

}  // namespace

QString SiglaEstadoSede() {
    const QString sigla = SiglaEstadoSedeDoArquivo().toUpper();
    return SiglaValida(sigla) ? sigla : kSiglaEstadoSedePadrao;
}

QString AvisoLeituraIniAplicacao() {
    const QString nome = IniAplicacao ? IniAplicacao->FileName() : NomeArquivoIniAplicacao();
    // Read through a new object even when IniAplicacao exists, on the same file name.
    const text::RelatorioLeitura leitura = ini::IniFile(nome).Leitura();
    const QString aviso = leitura.Aviso();
    if (aviso.isEmpty()) return aviso;
    return QStringLiteral("arquivo de configurações (") + nome + QStringLiteral("):\n") + aviso +
           (leitura.LinhasComNul().isEmpty()
                ? QString()
                : QStringLiteral("\numa linha com byte NUL não é lida: vale o valor padrão da sua configuração."));
}

QString MotivoSiglaEstadoSedeInvalida() {
    // Kept in the case it was typed, since the message quotes it.
    const QString lida = SiglaEstadoSedeDoArquivo();
    if (lida.isEmpty() || SiglaValida(lida.toUpper())) return QString();
    return QStringLiteral("UF da sede inválida no arquivo de configurações (") +
           (IniAplicacao ? IniAplicacao->FileName() : NomeArquivoIniAplicacao()) +
           QStringLiteral("), [PARAMETROS] UF_SEDE = '") + lida +
           QStringLiteral("': a sigla deve ter duas letras. Usada a UF padrão ") + kSiglaEstadoSedePadrao + QLatin1Char('.');
}
