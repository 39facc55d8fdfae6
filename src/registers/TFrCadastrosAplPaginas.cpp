#include "registers/TFrCadastrosAplPaginas.h"

#include <QLineEdit>

namespace cadastrosapl {

namespace {

Tdmarquivosapl& Modulo() {
    if (!dmarquivosapl) throw registros::ErroCadastro(QStringLiteral("módulo de consultas da aplicação inexistente"));
    return *dmarquivosapl;
}

registros::Definicao DefinicaoDe(TFrCadastrosApl& w, const LinhaPagina& l) {
    registros::Definicao d;
    d.titulo = QString::fromUtf8(l.titulo);
    d.tabela = l.tabela;
    d.colunas = l.colunas;
    d.forma = l.forma;
    d.comVer = l.comVer;
    d.consistencia = false;
    d.larguraMaxima = l.largura;
    d.rotuloChave = QString::fromUtf8(l.rotuloChave);
    d.tituloPainel = QString::fromUtf8(l.tituloPainel);
    d.rotuloRetorna = QString::fromUtf8(l.rotuloRetorna);
    d.rotuloOk = QString::fromUtf8(l.rotuloOk);
    d.textoErroPainel = QString::fromUtf8(l.erroPainel);
    d.textoErroOperacao = QString::fromUtf8(l.erroOperacao);
    d.prefixoErroSalva = QString::fromUtf8(l.prefixoErro);
    const QStringList n = QString::fromLatin1(l.nomes).split(QLatin1Char(' '));
    const auto nome = [&n](int i) { return n.value(i) == QLatin1String("-") ? QString() : n.value(i); };
    d.nomeGrade = nome(0);
    d.nomeRetorna = nome(1);
    d.nomeAdiciona = nome(2);
    d.nomeAltera = nome(3);
    d.nomeExclui = nome(4);
    d.nomeVer = nome(5);
    d.nomePainel = nome(6);
    d.nomeOk = nome(7);
    d.nomeDesiste = nome(8);
    d.nomePagina = l.caminho.last() + QStringLiteral("_Pagina");
    const ConsultaPagina consulta = l.consulta;
    TFrCadastrosApl* janela = &w;
    d.consulta = [consulta, janela](const QString& ordem) { return consulta(*janela, ordem); };
    if (l.ajuste) l.ajuste(d);
    return d;
}

// A page's key edit and column edits take the designer's names.
void NomeiaEdits(registros::CadastroPagina* p, const LinhaPagina& l) {
    const QStringList n = QString::fromLatin1(l.nomes).split(QLatin1Char(' '));
    if (n.size() <= 9) return;
    p->EditChave->setObjectName(n[9]);
    for (int i = 0; i < p->Edits.size() && 10 + i < n.size(); ++i) p->Edits[i]->setObjectName(n[10 + i]);
}

}  // namespace

ui::DataSource* ConsultaPagina::operator()(TFrCadastrosApl& w, const QString& ordem) const {
    return janela_ ? janela_(w, ordem) : (Modulo().*modulo_)(ordem);
}

void InstalaPaginas(TFrCadastrosApl& w, const QList<LinhaPagina>& linhas) {
    for (const LinhaPagina& l : linhas) {
        auto* p = new registros::CadastroPagina(DefinicaoDe(w, l));
        NomeiaEdits(p, l);
        w.*l.pagina = p;
        w.*l.grade = p->Grade;
        if (l.guarda) {
            const GuardaModulo guarda = l.guarda;
            p->MotivoNaoExcluir = [guarda](const QString& chave) { return (Modulo().*guarda)(chave); };
        }
        w.AdicionaPagina(p, l.caminho);
    }
}

}  // namespace cadastrosapl
