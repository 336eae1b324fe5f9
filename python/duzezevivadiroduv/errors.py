"""The control's run-time errors as a Python exception."""


class ControlError(Exception):
    """An error the chart control raised: its number, source and description."""

    def __init__(self, number, source, description):
        super().__init__(f"{description} (error {number}, {source})")
        self.number = number
        self.source = source
        self.description = description
