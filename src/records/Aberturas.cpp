#include "records/Aberturas.h"

namespace {

QString Indisponivel(const char* janela) {
    return QString::fromUtf8(janela) + QStringLiteral(" indisponível neste programa");
}

const char* const kConsultas = "janela de consultas da auditoria";
const char* const kConsultas2 = "segunda janela de consultas da auditoria";

Abertura<bool(const QString&)>& AberturaNotaEnt() {
    static Abertura<bool(const QString&)> a(QStringLiteral("janela de notas de entrada indisponível nesta versão"));
    return a;
}

}  // namespace

Abertura<TInfMva(const QString&)>& AberturaSelecionaMvaDataEntrada() {
    static Abertura<TInfMva(const QString&)> a(Indisponivel(kConsultas));
    return a;
}

Abertura<int()>& AberturaSelecionaItensAntTotRegTrib() {
    static Abertura<int()> a(Indisponivel(kConsultas));
    return a;
}

Abertura<TInfCadProd()>& AberturaSelecionaProdutoConsultas() {
    static Abertura<TInfCadProd()> a(Indisponivel(kConsultas));
    return a;
}

Abertura<int()>& AberturaConsultaVinculosProdutos() {
    static Abertura<int()> a(Indisponivel(kConsultas));
    return a;
}

Abertura<int()>& AberturaConsultaVinculosNaoAtribuidos() {
    static Abertura<int()> a(Indisponivel(kConsultas));
    return a;
}

Abertura<int()>& AberturaConsultaGruposProdutos() {
    static Abertura<int()> a(Indisponivel(kConsultas));
    return a;
}

Abertura<void(fb::Query*)>& AberturaImprimeTotaisMensaisNotas() {
    static Abertura<void(fb::Query*)> a(Indisponivel(kConsultas));
    return a;
}

Abertura<void(fb::Query*)>& AberturaImprimeCaixa() {
    static Abertura<void(fb::Query*)> a(Indisponivel(kConsultas));
    return a;
}

Abertura<int()>& AberturaSelecionaItemMvaTodos() {
    static Abertura<int()> a(Indisponivel(kConsultas2));
    return a;
}

Abertura<int()>& AberturaMostraDaesPorReceita() {
    static Abertura<int()> a(Indisponivel(kConsultas2));
    return a;
}

Abertura<int()>& AberturaMostraProdutosSemGrupos() {
    static Abertura<int()> a(Indisponivel(kConsultas2));
    return a;
}

Abertura<int()>& AberturaConfigEmp() {
    static Abertura<int()> a(Indisponivel("janela de configurações da empresa"));
    return a;
}

Abertura<TInfServico()>& AberturaSelecionaServico() {
    static Abertura<TInfServico()> a(Indisponivel("janela de seleção das auditorias"));
    return a;
}

Abertura<bool(const QString& produto, const QString& texto2, const QString& item)>& AberturaConverteMovimProd() {
    static Abertura<bool(const QString& produto, const QString& texto2, const QString& item)> a(Indisponivel("janela de conversão de unidades do produto"));
    return a;
}

bool AbreDetermNotaEnt(const QString& chave) { return AberturaNotaEnt()(chave); }

bool AbreDetermNotaEntDisponivel() { return AberturaNotaEnt().Disponivel(); }

AbridorNotaEnt DefineAbreDetermNotaEnt(AbridorNotaEnt abridor) { return AberturaNotaEnt().Define(std::move(abridor)); }
