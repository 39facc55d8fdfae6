#include "tools/gather/Geralsorvanela.h"

#include <QDir>

namespace sorvanela {

std::unique_ptr<ini::IniFile> ArquivoIni;

void CriaArquivoIni() {
    ArquivoIni = std::make_unique<ini::IniFile>(Rotinasgerais::CaminhoExecutavelSemExtensao() + QStringLiteral(".cfg"));
}

void GravaIni(const QString& secao, const QString& chave, const QString& valor) {
    ArquivoIni->WriteString(secao, chave, valor);
}

QString LeIni(const QString& secao, const QString& chave, const QString& padrao) {
    return ArquivoIni->ReadString(secao, chave, padrao);
}

namespace {
QString acessa(const char* secao, const char* chave, const QString& valor, bool gravar) {
    if (gravar) {
        GravaIni(QLatin1String(secao), QLatin1String(chave), valor);
        return QString();
    }
    return LeIni(QLatin1String(secao), QLatin1String(chave), valor);
}
}  // namespace

QString IniAbrirArquivo(const QString& valor, bool gravar) {
    return acessa("DIRETORIOS", "ABRIR_ARQUIVO", valor, gravar);
}
QString IniSalvaArquivo(const QString& valor, bool gravar) {
    return acessa("DIRETORIOS", "SALVA_ARQUIVO", valor, gravar);
}
QString IniAdicionaArquivoOrigem(const QString& valor, bool gravar) {
    return acessa("DIRETORIOS", "ADICIONA_ARQUIVO_ORIGEM", valor, gravar);
}
QString IniNovoAdicionaArquivoOrigem(const QString& valor, bool gravar) {
    return acessa("NOVO_DIRETORIOS", "ADICIONA_ARQUIVO_ORIGEM", valor, gravar);
}
QString IniNovoAdicionaArquivoDestino(const QString& valor, bool gravar) {
    return acessa("NOVO_DIRETORIOS", "ADICIONA_ARQUIVO_DESTINO", valor, gravar);
}

QString DiretorioDoArquivo(const QString& caminho) {
    const qsizetype p = caminho.lastIndexOf(QDir::separator());
    return p < 0 ? QString() : caminho.left(p);
}

QString NomeDoArquivo(const QString& caminho) { return caminho.mid(caminho.lastIndexOf(QDir::separator()) + 1); }

Qt::CaseSensitivity SensibilidadeCaminhos() {
#ifdef Q_OS_WIN
    return Qt::CaseInsensitive;
#else
    return Qt::CaseSensitive;
#endif
}

int ComparaHoras(const QString& a, const QString& b) {
    const auto parte = [](const QString& t, int inicio) { return t.mid(inicio, 2).toInt(); };
    for (int inicio : {0, 3, 6}) {
        const int d = parte(b, inicio) - parte(a, inicio);
        if (d != 0) return d;
    }
    return 0;
}

bool ArquivoMaisRecente(const Rotinasgerais::InfArquivo& a, const Rotinasgerais::InfArquivo& b) {
    if (!b.Existe) return false;
    if (!a.Existe) return true;
    // dd/mm/yyyy as yyyymmdd, which orders as the calendar does.
    const auto dia = [](const QString& t) { return t.mid(6, 4).toInt() * 10000 + t.mid(3, 2).toInt() * 100 + t.mid(0, 2).toInt(); };
    const int da = dia(a.TextoData()), db = dia(b.TextoData());
    if (da != db) return db > da;
    return ComparaHoras(a.TextoHora(), b.TextoHora()) > 0;
}

}  // namespace sorvanela
