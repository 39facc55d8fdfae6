#include "tools/structure/generators/TListAlias.h"

#include "tools/structure/generators/TPassaPar.h"

#include <QTableWidget>

#include <stdexcept>

namespace pranchelo {

void TListAlias::Adiciona(const QString& nome, const QString& diretorio, const QString& base, const QString& raiz) {
    itens_.push_back(TDadosAlias{nome, diretorio, base, raiz});
}

void TListAlias::PreencheDaGrade(const QTableWidget& grade) {
    const auto celula = [&grade](int linha, int coluna) {
        const QTableWidgetItem* i = grade.item(linha, coluna);
        return i ? i->text() : QString();
    };
    for (int linha = 1; linha < grade.rowCount(); ++linha) {
        if (celula(linha, 0).isEmpty()) continue;
        Adiciona(celula(linha, 0), celula(linha, 1), celula(linha, 2), celula(linha, 3));
    }
}

const TDadosAlias& TListAlias::item(int indice) const {
    if (indice < 0 || indice >= Count())
        throw std::out_of_range("List index out of bounds (" + std::to_string(indice) + ")");
    return itens_[size_t(indice)];
}

void CriaTextoInicializaAliases(TPassaPar& p) {
    const QString& S = p.Sufixo;
    QStringList& f = p.FuncaoAliases;
    const QString q = QStringLiteral("\"");
    f << SeparadorFontes << QStringLiteral("bool __fastcall InicializaAliases") + S + QStringLiteral("( bool verifica, bool alerta, bool cria )")
      << QStringLiteral("{");
    if (p.NovoModoAlias) {
        f << QStringLiteral("    InicializaDiretorioTabelas();") << QStringLiteral("    return true;");
    } else {
        f << QStringLiteral("    bool rt = true;") << QStringLiteral("    if( Aliases == NULL )") << QStringLiteral("    {")
          << QStringLiteral("        Aliases") + S + QStringLiteral(" = new TAliasList();") << QString();
        const TListAlias& a = p.ListaAliases;
        for (int i = 0; i < a.Count(); ++i) {
            const QString base = a.TipoBase(i) == QStringLiteral("1") ? QStringLiteral("DiretorioAplicacao()") : a.DiretorioRaiz(i);
            f << QStringLiteral("        Aliases") + S + QStringLiteral("->AddAlias( ") + q + a.Nome(i) + q + QStringLiteral(", ") + q +
                     a.Diretorio(i) + q + QStringLiteral(", ") + base + QStringLiteral(" );");
        }
        f << QString() << QStringLiteral("        NomeAlias = Aliases->NomeAlias(0);") << QString()
          << QStringLiteral("        if( verifica )")
          << QStringLiteral("            Aliases") + S + QStringLiteral("->VerificaAliasesPresentes( alerta, cria );")
          << QStringLiteral("    }") << QStringLiteral("    return rt;");
    }
    f << QStringLiteral("}");
}

}  // namespace pranchelo
