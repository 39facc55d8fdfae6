#pragma once

// A window of an upper folder that a lower one opens without including it:
// the lower folder declares the opener, the window's own file puts it in
// place when its library loads. Called while nothing is in place, it raises
// naming the window, never doing nothing in silence.

#include "common/Rotinasgerais.h"

#include <QString>

#include <functional>
#include <utility>

template <class Assinatura>
class Abertura;

template <class R, class... A>
class Abertura<R(A...)> {
public:
    using Abridor = std::function<R(A...)>;

    // indisponivel: the failure's text, naming the window
    // ("janela de consultas da auditoria indisponível neste programa").
    explicit Abertura(QString indisponivel) : indisponivel_(std::move(indisponivel)) {}

    // Puts the opener in place (an empty one takes it out); returns the
    // previous one.
    Abridor Define(Abridor abridor) {
        Abridor anterior = std::move(abridor_);
        abridor_ = std::move(abridor);
        return anterior;
    }
    bool Disponivel() const { return static_cast<bool>(abridor_); }

    R operator()(A... argumentos) const {
        if (!abridor_) throw Rotinasgerais::Erro(indisponivel_);
        return abridor_(std::forward<A>(argumentos)...);
    }

private:
    QString indisponivel_;
    Abridor abridor_;
};
